/*
 * Writes, in a private temporary folder, a shell script named xdg-open that appends its first
 * argument as one line to a file named pages; openedPages reads that file back.
 */
#include "stand_in_browser.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

StandInBrowser::StandInBrowser() {
    if (!dir_.isValid())
        return;
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile opener(dir_.filePath("xdg-open"));
    if (!opener.open(QIODevice::WriteOnly))
        return;
    opener.write(
        QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(dir_.filePath("pages")).toUtf8());
    opener.close();
    // ready_ stays false unless every step succeeds, ending with the script made executable.
    ready_ = opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
}

QStringList StandInBrowser::openedPages() const {
    const QString path = dir_.filePath("pages");
    const QDeadlineTimer deadline(5000);
    // With no page after 5 s, the open below fails and the list is empty.
    while (!deadline.hasExpired() && !QFile::exists(path))
        QThread::msleep(20);
    QThread::msleep(500);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
