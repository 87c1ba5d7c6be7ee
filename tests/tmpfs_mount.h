// A real full disk for the tests that keep files: a tmpfs of a few KiB
// mounted on a folder. Only root may mount one; CI runs as root, and
// elsewhere the tests that need it are skipped.
#pragma once

#include <QProcess>
#include <QString>
#include <unistd.h>

inline constexpr const char* MountTakesRoot = "mounting a tmpfs takes root; CI runs as root";

inline bool CanMount() {
    return ::geteuid() == 0;
}

// Unmounts what it mounted when told to, or at the latest when it goes.
class TmpfsMount {
public:
    TmpfsMount() = default;
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    ~TmpfsMount() { unmount(); }

    // A tmpfs of `size` ("64k") over `folder`; false where mount refused.
    bool mount(const QString& folder, const QString& size) {
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder}) !=
            0)
            return false;
        folder_ = folder;
        return true;
    }

    void unmount() {
        if (folder_.isEmpty())
            return;
        QProcess::execute(QStringLiteral("umount"), {folder_});
        folder_.clear();
    }

private:
    QString folder_;
};
