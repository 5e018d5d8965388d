// A run of the stand-in agent that answers the owner as the real programs do: it reads from its
// argv which MCP connection its instruction names and whether that connection's tools are
// allowed, finds the connection's address and bearer (the run's own MCP configuration with the
// pass from the environment, or a connection of its own), and calls the service's tools: take
// the waiting message, reply to it, take again until there is nothing twice, then stop.
#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>

namespace orvelle::test {

// control: the "run" answer of "<name>.json" ("answer" is the reply, "{message}" standing for the
// owner's text); servers: the connections of the program's own configuration (name → {"url",
// "token"}). Network through ORVELLE_TEST_PROXY, trusting ORVELLE_TEST_CA_FILE, as the program's
// test builds do. Returns the exit code; record gets what the run did ("server", "tools", "taken",
// "answered" or "error").
int answerOwner(const QString &name, const QStringList &args, const QJsonObject &control, const QJsonObject &servers,
                const QProcessEnvironment &environment, QJsonObject &record);

} // namespace orvelle::test
