#include "server/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/version.h"
#include "highscores/submission_rules.h"
#include "http_client.h"
#include "server_process.h"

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

// The program as it is run: its version is the game's, a wrong option stops
// it, and a submission leaves neither its password nor its query in the
// output, even with every Qt log category switched on.
TEST(CommandLineTest, TheProgramKeepsThePasswordOutOfItsLog) {
  QProcess version;
  version.start(PYXARO_SCORES_EXECUTABLE, {"--version"});
  ASSERT_TRUE(version.waitForFinished());
  EXPECT_EQ(version.readAllStandardOutput(),
            "pyxaro-scores " + QByteArray(kAppVersion.data()) + "\n");

  EXPECT_EQ(QProcess::execute(PYXARO_SCORES_EXECUTABLE, {"--listen", "127.0.0.1"}), 2);

  QTemporaryDir folder;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "*=true");
  ServerProcess server(PYXARO_SCORES_EXECUTABLE,
                       {Engine::SQLite, folder.filePath("x.db"), {}, 5432, {}, {}, {}}, {},
                       environment);
  ASSERT_NE(server.Port(), 0) << server.Stop().toStdString();
  const std::string address =
      SubmissionAddress("/submit", {"Ann", "Hunter2secret", 504, "2612", "412", "75117380509"});
  EXPECT_NE(Fetch(server.Port(), QByteArray::fromStdString(address)).status, 0);
  const QByteArray output = server.Stop();
  EXPECT_TRUE(output.contains("/submit")) << output.toStdString();
  EXPECT_FALSE(output.contains("Hunter2secret") || output.contains("pass="))
      << output.toStdString();
}

}  // namespace
}  // namespace pyxaro::testing
