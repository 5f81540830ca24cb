// Stand-ins for the programs a server start runs: an engine that records how it was run, and
// terminals that record how they were called and run their command in a pseudo-terminal.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "host_test_support.h"

namespace hv::host::test {

// What the stand-in engine saw: its working folder, whether its input was a terminal, the
// first line of the file named after +exec in the folder named after +set game (relative to
// its working folder, as the engine takes them; "nothing" when there is none), its arguments.
struct EngineRecord {
    QString folder;
    bool terminal = false;
    QString found;
    QStringList arguments;  // each as "[word]"
};

// Writes a file whole, by a rename, so that a test that waits for it never reads half of it.
inline QByteArray RecordTo(const QString& record) {
    return "} > '" + record.toUtf8() + ".tmp' && mv '" + record.toUtf8() + ".tmp' '" +
           record.toUtf8() + ".txt'\n";
}

inline void MakeExecutable(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An engine at relative that writes record.txt beside it, then a line to its output and one
// to its error output.
inline void MakeEngine(const TempTree& tree, const QString& relative) {
    const QString record = QFileInfo(tree.path(relative)).path() + QStringLiteral("/record");
    tree.file(relative,
              "#!/bin/sh\n"
              "PATH=/usr/bin:/bin\n"
              "game= file= prev= prev2=\n"
              "for a in \"$@\"; do\n"
              "  [ \"$prev2\" = +set ] && [ \"$prev\" = game ] && game=$a\n"
              "  [ \"$prev\" = +exec ] && file=$a\n"
              "  prev2=$prev prev=$a\n"
              "done\n"
              "{\n"
              "  pwd -P\n"
              "  if [ -t 0 ]; then echo terminal; else echo no terminal; fi\n"
              "  if [ -n \"$game\" ] && [ -n \"$file\" ] && [ -f \"$game/$file\" ]; then\n"
              "    head -n 1 \"$game/$file\" | tr -d '\\r'\n"
              "  else echo nothing; fi\n"
              "  for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n" +
                  RecordTo(record) +
                  "echo engine output\n"
                  "echo engine errors >&2\n");
    MakeExecutable(tree.path(relative));
}

// A terminal named name in the folder bin that writes terminal.txt there (its working folder,
// then each argument) and runs what follows runOption in a pseudo-terminal.
inline void MakeTerminal(const TempTree& tree, const QString& bin, const QString& name,
                         const QString& runOption = QStringLiteral("-e")) {
    const QString path = tree.path(bin + QLatin1Char('/') + name);
    tree.file(bin + QLatin1Char('/') + name,
              "#!/bin/bash\n"
              "PATH=/usr/bin:/bin\n"
              "{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; " +
                  RecordTo(tree.path(bin + QStringLiteral("/terminal"))) +
                  "while [ $# -gt 0 ] && [ \"$1\" != '" + runOption.toUtf8() +
                  "' ]; do shift; done\n"
                  "shift\n"
                  "printf -v command '%q ' \"$@\"\n"
                  "SHELL=/bin/bash exec script -qfec \"$command\" /dev/null "
                  "</dev/null >/dev/null 2>&1\n");
    MakeExecutable(path);
}

// Makes the PATH only the given folder for as long as it lives.
class OnlyOnPath {
public:
    explicit OnlyOnPath(const QString& folder) : m_saved(qgetenv("PATH")) {
        QDir().mkpath(folder);
        qputenv("PATH", folder.toUtf8());
    }
    ~OnlyOnPath() { qputenv("PATH", m_saved); }
    OnlyOnPath(const OnlyOnPath&) = delete;
    OnlyOnPath& operator=(const OnlyOnPath&) = delete;

private:
    QByteArray m_saved;
};

// The lines of a file once it exists (within 30 s); {"<no record>"} when it never does.
inline QStringList WaitForLines(const QString& path) {
    QFile f(path);
    if (!QTest::qWaitFor([&] { return f.exists(); }, 30000) || !f.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("<no record>")};
    }
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline EngineRecord WaitForEngine(const QString& record) {
    const QStringList lines = WaitForLines(record);
    EngineRecord r;
    if (lines.size() < 3) {
        r.folder = lines.join(QLatin1Char('\n'));
        return r;
    }
    r.folder = lines[0];
    r.terminal = lines[1] == QLatin1String("terminal");
    r.found = lines[2];
    r.arguments = lines.mid(3);
    return r;
}

}  // namespace hv::host::test
