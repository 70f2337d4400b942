#pragma once

#include "win1252.h"

#include <QValidator>

// Only what the program's files can hold (Windows-1252) is typed at all.
class ValidadorWin1252 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        return PrimerNoWin1252(texto) < 0 ? Acceptable : Invalid;
    }
};
