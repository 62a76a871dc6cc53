#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace errorbox {
namespace {

std::function<void(const QString &)> &handler()
{
    static std::function<void(const QString &)> h;
    return h;
}

bool reportOpen = false;
QString lastReported;
bool hasLastReported = false;

} // namespace

void show(const QString &text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text,
                          QMessageBox::Ok);
}

QString reportText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void report(const QString &message)
{
    if (reportOpen || (hasLastReported && message == lastReported))
        return;
    reportOpen = true;
    lastReported = message;
    hasLastReported = true;
    show(reportText(message));
    reportOpen = false;
}

void failureCleared()
{
    hasLastReported = false;
    lastReported.clear();
}

void setHandler(std::function<void(const QString &)> h)
{
    handler() = std::move(h);
}

} // namespace errorbox
