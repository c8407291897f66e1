#pragma once

#include <QString>
#include <optional>

namespace pyxaro {

// Where the list is kept, as the --database option names it:
// "sqlite:FILE" or a libpq-style "postgresql://USER[:PASSWORD]@HOST[:PORT]/NAME",
// whose "?host=FOLDER" names a socket folder instead of a host.
struct DatabaseAddress {
  enum class Engine { SQLite, PostgreSQL };
  Engine engine = Engine::SQLite;
  QString file;  // SQLite only
  QString host;  // PostgreSQL only, from here on
  int port = 5432;
  QString user;
  QString password;
  QString name;

  bool operator==(const DatabaseAddress&) const = default;
};

std::optional<DatabaseAddress> ParseDatabaseAddress(const QString& text);

}  // namespace pyxaro
