#pragma once
// An environment variable set or unset for one scope and restored afterwards.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TScopedEnv {
public:
    // A null AValue unsets the variable.
    TScopedEnv(const char* AName, const QString& AValue)
        : FName(AName), FHad(qEnvironmentVariableIsSet(AName)), FOld(qgetenv(AName))
    {
        if (AValue.isNull())
            qunsetenv(AName);
        else
            qputenv(AName, AValue.toUtf8());
    }
    ~TScopedEnv()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};
