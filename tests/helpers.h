// Small helpers shared by the window tests.
#pragma once

#include "mainform.h"
#include "moments/moments.h"

#include <QDateTime>
#include <QLineEdit>
#include <QtTest>

#include <memory>

template <class T>
T *child(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

inline moments::TDateTime moment(const QDateTime &x)
{
    return moments::EncodeMoment(x.date().year(), x.date().month(), x.date().day(), x.time().hour(),
                                 x.time().minute(), x.time().second(), x.time().msec());
}

inline QString field(QObject *form, const char *name)
{
    return child<QLineEdit>(form, name)->text();
}

// A window whose clock reads `*now`; the tests move the clock by writing it.
inline std::unique_ptr<TMainForm> makeForm(std::shared_ptr<moments::TDateTime> now,
                                           Platform platform = Platform::Linux)
{
    TMainForm::Environment env;
    env.platform = platform;
    env.now = [now] { return *now; };
    return std::make_unique<TMainForm>(env);
}
