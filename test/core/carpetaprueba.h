#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A fresh temporary folder for each test function, with byte-level file helpers.
class CarpetaPrueba {
protected:
    bool NuevaCarpeta()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        dir_ = tmp_->path();
        return tmp_->isValid();
    }
    QString Ruta(const QString &nombre) const { return QDir(dir_).filePath(nombre); }
    bool Escribir(const QString &nombre, const QByteArray &bytes) const
    {
        QFile f(Ruta(nombre));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    QByteArray Contenido(const QString &nombre) const
    {
        QFile f(Ruta(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Everything in the folder, hidden entries too, so a stray temporary file shows.
    QStringList Entradas() const
    {
        return QDir(dir_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> tmp_;
    QString dir_;
};
