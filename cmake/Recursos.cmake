# Starter files of the data folder and the icons are compiled into the program.
function(sabelotin_recursos destino)
  set(base ${PROJECT_SOURCE_DIR}/resources)
  file(GLOB inicial CONFIGURE_DEPENDS ${base}/inicial/*.prg ${base}/inicial/*.wav
       ${base}/inicial/Sabeloti.HLP)
  file(GLOB iconos CONFIGURE_DEPENDS ${base}/iconos/*.png)
  qt_add_resources(${destino} "recursos" PREFIX "/" BASE ${base} FILES ${inicial} ${iconos})
endfunction()
