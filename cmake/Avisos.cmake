# One place for warnings, Qt strictness and sanitizers; every target links it.
add_library(sabelotin_avisos INTERFACE)
target_compile_options(sabelotin_avisos INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
target_compile_definitions(sabelotin_avisos INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_UP_TO=0x060400)
if(SABELOTIN_WERROR)
  target_compile_options(sabelotin_avisos INTERFACE -Werror)
endif()
if(SABELOTIN_SANITIZE)
  target_compile_options(sabelotin_avisos INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sabelotin_avisos INTERFACE -fsanitize=address,undefined)
endif()
