#include "server/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "core/version.h"

namespace pyxaro::testing {
namespace {

using Engine = DatabaseAddress::Engine;

TEST(CommandLineTest, DatabaseAddressesReadAsLibpqReadsThem) {
  const auto postgres = [](QString host, int port, QString user, QString password, QString name) {
    return DatabaseAddress{Engine::PostgreSQL, {}, host, port, user, password, name};
  };
  const std::pair<QString, std::optional<DatabaseAddress>> cases[] = {
      {"sqlite:scores.db", DatabaseAddress{Engine::SQLite, "scores.db", {}, 5432, {}, {}, {}}},
      {"sqlite:", std::nullopt},
      {"postgresql://ann:p%40ss@db.example:6543/list",
       postgres("db.example", 6543, "ann", "p@ss", "list")},
      {"postgresql://ann@/list?host=%2Ftmp%2Fpg", postgres("/tmp/pg", 5432, "ann", "", "list")},
      {"postgresql://db.example/list", std::nullopt},
      {"postgresql://ann@db.example/", std::nullopt},
      {"mysql://ann@db.example/list", std::nullopt},
  };
  for (const auto& [text, address] : cases) {
    EXPECT_EQ(ParseDatabaseAddress(text), address) << text.toStdString();
  }
}

// The program as it is run: its version is the game's, and a wrong option
// stops it.
TEST(CommandLineTest, TheProgramTellsTheGamesVersionAndRefusesAWrongOption) {
  QProcess version;
  version.start(PYXARO_SCORES_EXECUTABLE, {"--version"});
  ASSERT_TRUE(version.waitForFinished());
  EXPECT_EQ(version.readAllStandardOutput(),
            "pyxaro-scores " + QByteArray(kAppVersion.data()) + "\n");
  EXPECT_EQ(QProcess::execute(PYXARO_SCORES_EXECUTABLE, {"--listen", "127.0.0.1"}), 2);
}

}  // namespace
}  // namespace pyxaro::testing
