// Runs a host test again in a child process where file permissions hold (root ignores them),
// optionally on a small file system of its own that the test can fill up. The child is this
// test binary, run for the one test inside user namespaces (util-linux unshare); it needs no
// rights the machine does not give an ordinary user.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace hv::host::test {

inline constexpr const char* kSandboxVariable = "HV_TEST_SANDBOX";

enum class Sandbox {
    NoRootRights,  // the permission bits hold for this user
    SmallDisk,     // as NoRootRights, on a small tmpfs mounted at the folder given
};

// In the child: true, with the folder of the small file system (empty without one).
inline bool InSandbox(QString& folder) {
    const char* value = std::getenv(kSandboxVariable);
    if (!value) return false;
    folder = QString::fromLocal8Bit(value);
    return true;
}

// In the parent: runs the current test in the sandbox and reports its result as this test's.
// False when the machine refuses the sandbox; skipReason then says why.
inline bool RunInSandbox(Sandbox kind, const QString& folder, QString& skipReason) {
#ifdef Q_OS_WIN
    (void)kind;
    (void)folder;
    skipReason = QStringLiteral("no user namespaces on Windows");
    return false;
#else
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QStringList self = {
        QCoreApplication::applicationFilePath(),
        QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())};
    constexpr const char* kReady = "HV-SANDBOX-READY";
    QString program;
    QStringList args;
    if (kind == Sandbox::SmallDisk) {
        // Root of a user and mount namespace of its own, the child mounts the tmpfs, then
        // gives up its rights in a further user namespace that maps nobody.
        program = QStringLiteral("unshare");
        args = QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                           QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o size=256k,mode=0755 hvtest \"$0\" "
                                          "&& unshare --user true && echo %1 && "
                                          "exec unshare --user \"$@\"")
                               .arg(QLatin1String(kReady)),
                           folder} +
               self;
    } else if (::geteuid() == 0) {
        // Root in a user namespace without a mapping is an ordinary owner of its files.
        program = QStringLiteral("sh");
        args = QStringList{QStringLiteral("-c"),
                           QStringLiteral("unshare --user true && echo %1 && "
                                          "exec unshare --user \"$@\"")
                               .arg(QLatin1String(kReady)),
                           QStringLiteral("sh")} +
               self;
    } else {
        program = QStringLiteral("sh");
        args = QStringList{QStringLiteral("-c"),
                           QStringLiteral("echo %1 && exec \"$@\"").arg(QLatin1String(kReady)),
                           QStringLiteral("sh")} +
               self;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kSandboxVariable), kind == Sandbox::SmallDisk ? folder : QString());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, args);
    if (!child.waitForStarted(10000)) {
        skipReason = QStringLiteral("cannot start ") + program;
        return false;
    }
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the test in the sandbox did not end:\n"
                      << child.readAll().toStdString();
        return true;
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!output.contains(QLatin1String(kReady))) {
        skipReason = QStringLiteral("the machine refuses the sandbox: ") + output.trimmed();
        return false;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains(QLatin1String("[  PASSED  ] 1 test"))) {
        ADD_FAILURE() << "in the sandbox:\n" << output.toStdString();
    }
    return true;
#endif
}

}  // namespace hv::host::test
