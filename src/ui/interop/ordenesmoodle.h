#pragma once

#include <functional>

class Dialogos;
class QWidget;
struct Variables;

// Tests to and from the learning platforms (Tools menu): export of a Test as GIFT, Aiken or
// Moodle XML, and import of such a file into a new or an existing Test.
class OrdenesMoodle {
public:
    // `testCambiado` runs after an import created or changed a Test.
    OrdenesMoodle(Variables &v, Dialogos &dialogos, std::function<void(int)> ayuda, QWidget *ventana,
                  std::function<void()> testCambiado = {});

    void MenExpMoodle();
    void MenImpMoodle();

private:
    Variables &v_;
    Dialogos &dialogos_;
    std::function<void(int)> ayuda_;
    QWidget *ventana_;
    std::function<void()> testCambiado_;
};
