/*
 * Builds the URI expression once per instance from its portable pattern, and lists the reactions
 * as ready-made emoji strings.
 */
#include "Constants.h"

Constants::Constants(QObject *parent) : QObject(parent), uriRegExp(QString::fromLatin1(UriPattern)) {
}

QStringList Constants::getReactionsList() {
	return {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\U0001F44D"), QStringLiteral("\U0001F602"),
	        QStringLiteral("\U0001F62E"),   QStringLiteral("\U0001F622"), QStringLiteral("\U0001F620")};
}
