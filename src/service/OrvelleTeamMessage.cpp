#include "OrvelleTeamMessage.h"

#include <QRegularExpression>

QJsonValue OrvelleTeamMessage::room(const QString &id) {
	static const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*$"));
	constexpr qint64 Largest = 9007199254740991; // 2^53 - 1, exact in a JSON number
	bool ok = false;
	const qint64 value = id.toLongLong(&ok, 10);
	if (!ok || value < 1 || value > Largest || !decimal.match(id).hasMatch()) return QJsonValue(QJsonValue::Null);
	return QJsonValue(value);
}

QJsonArray OrvelleTeamMessage::acknowledged(const QJsonObject &reply, const QString &channel, const QString &target,
                                            const QJsonArray &ids) {
	const QJsonValue readIds = reply.value("readIds");
	if (reply.value("channel") != QJsonValue(channel) || reply.value("target") != QJsonValue(target) ||
	    !readIds.isArray())
		return {};
	QJsonArray confirmed;
	for (const QJsonValue &id : readIds.toArray()) {
		// One id that was not asked refuses the whole reply.
		if (!id.isString() || !ids.contains(id)) return {};
		if (!confirmed.contains(id)) confirmed << id;
	}
	return confirmed;
}
