// Saves a large settings file through the storage control in a loop, one generation after the
// other, until it is killed; the kill test runs it. After each save it writes one byte to its
// standard output, so the test knows saving is under way.
//
//   settings_rewriter <settings file>

#include "../SettingsGenerations.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    TQelStoreCtrl Store;
    Store.SetStorageType(stBufferedIniFile);
    Store.SetIniFile(QString::fromLocal8Bit(argv[1]));
    Store.SetIniSection(settings_generations::Section);
    // Each round reads the file as a start does, then saves the next generation as an exit does.
    for (int Generation = Store.ReadInteger(QStringLiteral("Generation"), 0) + 1;; ++Generation) {
        settings_generations::WriteGeneration(Store, Generation);
        if (!Store.ForceCloseStorage()) return 1;
        if (::write(STDOUT_FILENO, "+", 1) != 1) return 1;
    }
}
