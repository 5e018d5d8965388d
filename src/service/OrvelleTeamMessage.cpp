/*
 * Checks team messages and read receipts held as JSON, keeping no state between calls. recoverable
 * tests whether a record is well formed and belongs to the given room and user. matches tests
 * whether a message is the same as a record, with room, text and files first bringing both sides
 * to one form. acknowledged works apart from these, on receipts.
 */
#include "OrvelleTeamMessage.h"

#include "service/Tovik7Media.h"

#include <QRegularExpression>

#include <algorithm>

QJsonValue OrvelleTeamMessage::room(const QString &id) {
	static const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*$"));
	constexpr qint64 Largest = 9007199254740991; // 2^53 - 1, exact in a JSON number
	bool ok = false;
	const qint64 value = id.toLongLong(&ok, 10);
	// toLongLong also takes "+7" and "007"; the pattern refuses both.
	if (!ok || value < 1 || value > Largest || !decimal.match(id).hasMatch()) return QJsonValue(QJsonValue::Null);
	return QJsonValue(value);
}

// With ids "a" and "b" asked, a reply of "b", "b" confirms "b" once, and a reply of "b", "c"
// confirms nothing.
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

namespace {
// A number gives its decimal form, as the server may send room and sender ids as numbers.
QString text(const QJsonValue &value) {
	// A number with a fraction gives "0" and a missing key gives an empty string; room() refuses
	// both.
	if (value.isDouble()) return QString::number(value.toInteger(), 10);
	return value.toString();
}
} // namespace

bool OrvelleTeamMessage::recoverable(const QJsonObject &record, const QString &room, const QString &userId) {
	static const QRegularExpression uuid(QStringLiteral("^[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}$"));
	const QJsonValue files = record.value("files");
	const QJsonValue message = record.value("msg");
	// The qualified name is needed because the parameter hides the method.
	if (OrvelleTeamMessage::room(room).isNull() || userId.isEmpty()) return false;
	if (record.value("room") != QJsonValue(room) || record.value("from") != QJsonValue(userId)) return false;
	if (!uuid.match(text(record.value("id"))).hasMatch() || !message.isString()) return false;
	if (!files.isArray() || files.toArray().size() > 5) return false;
	if (message.toString().trimmed().isEmpty() && files.toArray().isEmpty()) return false;
	const QJsonArray links = files.toArray();
	return std::all_of(links.begin(), links.end(), [](const QJsonValue &link) {
		return link.isString() && Tovik7Media::remoteLink(QUrl(link.toString(), QUrl::StrictMode));
	});
}

bool OrvelleTeamMessage::matches(const QJsonObject &record, const QJsonObject &message) {
	const QJsonValue files = message.value("files");
	if (!files.isArray() && !files.isString() && !files.isNull() && !files.isUndefined()) return false;
	// Without the test for empty, two sides that both lack an id would count as equal.
	if (text(record.value("id")).isEmpty() || message.value("id") != record.value("id")) return false;
	if (message.value("msg") != record.value("msg")) return false;
	// Through text and room, 12 and "12" are the same room.
	const QJsonValue recordRoom = room(text(record.value("room")));
	if (recordRoom.isNull() || room(text(message.value("room"))) != recordRoom) return false;
	if (text(message.value("from")) != text(record.value("from"))) return false;
	// The order of the links counts.
	return OrvelleTeamMessage::files(files) == record.value("files").toArray();
}

QJsonArray OrvelleTeamMessage::files(const QJsonValue &value) {
	// "a,,b" gives "a" and "b"; null or a missing value gives an empty list.
	if (value.isArray()) return value.toArray();
	QJsonArray links;
	if (value.isString())
		for (const QString &piece : value.toString().split(',', Qt::SkipEmptyParts))
			links.append(piece);
	return links;
}
