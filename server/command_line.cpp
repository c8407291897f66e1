#include "server/command_line.h"

#include <QCommandLineParser>
#include <QUrl>
#include <optional>

#include "core/version.h"

namespace pyxaro {

namespace {

// The longest timeout taken: a day, whose milliseconds a timer still holds.
constexpr int kLongestTimeoutSeconds = 24 * 3600;

struct Endpoint {
  QHostAddress address;
  quint16 port = 0;
};

// "HOST:PORT", an IPv6 host in brackets.
std::optional<Endpoint> ReadEndpoint(const QString& text) {
  const QUrl url("http://" + text, QUrl::StrictMode);
  if (!url.isValid() || url.port() < 0 || !url.path().isEmpty() || url.hasQuery()) {
    return std::nullopt;
  }
  const QHostAddress address =
      url.host() == "localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(url.host());
  if (address.isNull()) return std::nullopt;
  return Endpoint{address, static_cast<quint16>(url.port())};
}

}  // namespace

std::variant<ServerOptions, OperatorCommand, ImmediateExit> ReadCommandLine(
    const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("The online list of Pyxaro's best games.");
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  const QCommandLineOption version({"v", "version"}, "Show the game's version.");
  const QCommandLineOption listen("listen", "Listen on HOST:PORT (127.0.0.1:8080).", "HOST:PORT",
                                  "127.0.0.1:8080");
  const QCommandLineOption database(
      "database",
      "Keep the list in sqlite:FILE (sqlite:scores.db) or in "
      "postgresql://USER[:PASSWORD]@HOST[:PORT]/NAME, where ?host=FOLDER names a socket folder.",
      "ADDRESS", "sqlite:scores.db");
  const QCommandLineOption behindProxy(
      "behind-proxy",
      "Take the client's address from X-Forwarded-For, as a reverse proxy sets it.");
  const QCommandLineOption requestTimeout(
      "request-timeout",
      QString("Answer 408 and close when a request takes longer than SECONDS to arrive (%1).")
          .arg(kRequestTimeoutSeconds),
      "SECONDS", QString::number(kRequestTimeoutSeconds));
  const QCommandLineOption idleTimeout(
      "idle-timeout",
      QString("Close a connection that sends no request for SECONDS (%1).")
          .arg(kIdleTimeoutSeconds),
      "SECONDS", QString::number(kIdleTimeoutSeconds));
  const QCommandLineOption listRecent(
      "list-recent", "Print the N games entered last, newest first, with their ids, and stop.",
      "N");
  const QCommandLineOption removeGame(
      "remove-game", "Remove the game of that id, as --list-recent shows it, and stop.", "ID");
  const QCommandLineOption ban(
      "ban", "Hide the name's games from every list, refuse its submissions, and stop.", "NAME");
  parser.addOptions({help, version, listen, database, behindProxy, requestTimeout, idleTimeout,
                     listRecent, removeGame, ban});

  const auto usageError = [&parser](const QString& problem) {
    return ImmediateExit{2, problem + "\n\n" + parser.helpText()};
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (parser.isSet(help)) return ImmediateExit{0, parser.helpText()};
  if (parser.isSet(version)) {
    return ImmediateExit{0, "pyxaro-scores " + QString::fromLatin1(kAppVersion) + "\n"};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return usageError("Unexpected argument: " + parser.positionalArguments().front());
  }
  const std::optional<DatabaseAddress> store = ParseDatabaseAddress(parser.value(database));
  if (!store) return usageError("--database wants sqlite:FILE or postgresql://USER@HOST/NAME.");
  const std::pair<const QCommandLineOption&, OperatorCommand::Kind> commands[] = {
      {listRecent, OperatorCommand::Kind::ListRecent},
      {removeGame, OperatorCommand::Kind::RemoveGame},
      {ban, OperatorCommand::Kind::Ban}};
  std::optional<OperatorCommand> command;
  for (const auto& [option, kind] : commands) {
    if (!parser.isSet(option)) continue;
    if (command) return usageError("--list-recent, --remove-game and --ban go one at a time.");
    command = OperatorCommand{kind, *store, 0, parser.value(option)};
  }
  if (command && command->kind == OperatorCommand::Kind::ListRecent) {
    bool number = false;
    command->count = command->target.toInt(&number);
    if (!number || command->count < 1)
      return usageError("--list-recent wants a count, such as 20.");
  }
  if (command) return *command;
  const std::optional<Endpoint> endpoint = ReadEndpoint(parser.value(listen));
  if (!endpoint) return usageError("--listen wants HOST:PORT, such as 127.0.0.1:8080.");
  FrontLimits limits;
  const std::pair<const QCommandLineOption&, int&> timeouts[] = {
      {requestTimeout, limits.requestTimeoutSeconds}, {idleTimeout, limits.idleTimeoutSeconds}};
  for (const auto& [option, seconds] : timeouts) {
    bool number = false;
    seconds = parser.value(option).toInt(&number);
    if (!number || seconds < 1 || seconds > kLongestTimeoutSeconds) {
      return usageError("--" + option.names().front() + " wants a number of seconds, such as 10.");
    }
  }
  return ServerOptions{endpoint->address, endpoint->port, *store, parser.isSet(behindProxy),
                       limits};
}

}  // namespace pyxaro
