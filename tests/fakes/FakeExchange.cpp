/*
 * Reads the parts of a received request and builds the replies a test scripts. The builders
 * json(), envelope(), failure() and redirect() end in raw(), which sets status, body and content
 * type. The modifiers only set fields and return the same reply, so they chain, as in
 * FakeReply::json(200, data).after(50).closed(); nothing is sent or delayed here.
 */
#include "FakeExchange.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvelle::test {

QByteArray FakeRequest::header(const QByteArray &name) const {
	for (const auto &[key, value] : headers)
		if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
	return {};
}

bool FakeRequest::hasHeader(const QByteArray &name) const {
	for (const auto &header : headers)
		if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
	return false;
}

QJsonObject FakeRequest::json() const {
	// A body that does not parse gives an empty document and so an empty object, with no sign of
	// the error.
	return QJsonDocument::fromJson(body).object();
}

QString FakeRequest::bearer() const {
	const QByteArray value = header("Authorization");
	// The prefix is matched with its exact case and its space, 7 characters in all. Another scheme
	// gives an empty string, just like a missing header.
	return value.startsWith("Bearer ") ? QString::fromUtf8(value.mid(7)) : QString();
}

FakeReply FakeReply::json(int status, const QJsonValue &body) {
	// A plain value such as a number or text is neither array nor object and goes out as {}.
	const QJsonDocument document = body.isArray() ? QJsonDocument(body.toArray()) : QJsonDocument(body.toObject());
	return raw(status, document.toJson(QJsonDocument::Compact), "application/json");
}

FakeReply FakeReply::envelope(const QJsonValue &data) {
	return json(200, QJsonObject{{"success", true}, {"data", data}});
}

FakeReply FakeReply::failure(int status, const QString &code) {
	return json(status, QJsonObject{{"success", false}, {"error", QJsonObject{{"code", code}}}});
}

FakeReply FakeReply::raw(int status, const QByteArray &body, const QByteArray &contentType) {
	FakeReply reply;
	reply.status = status;
	reply.body = body;
	if (!contentType.isEmpty()) reply.headers.append({"Content-Type", contentType});
	return reply;
}

FakeReply FakeReply::drop() {
	FakeReply reply;
	reply.dropped = true;
	return reply;
}

FakeReply &FakeReply::withHeader(const QByteArray &name, const QByteArray &value) {
	headers.append({name, value});
	return *this;
}

FakeReply &FakeReply::after(int ms) {
	delayMs = ms;
	return *this;
}

FakeReply &FakeReply::hold() {
	held = true;
	return *this;
}

FakeReply &FakeReply::stall(qsizetype sent) {
	stallAt = sent;
	return *this;
}

FakeReply &FakeReply::closed() {
	closeAfter = true;
	return *this;
}

FakeReply &FakeReply::withoutLength() {
	// Without a length the close is what ends the body, so the two flags belong together.
	unsized = true;
	closeAfter = true;
	return *this;
}

FakeReply &FakeReply::trickle(int count, int intervalMs) {
	pieces = count;
	pieceMs = intervalMs;
	return *this;
}

FakeReply FakeReply::redirect(const QByteArray &location) {
	return raw(302, {}).withHeader("Location", location);
}

} // namespace orvelle::test
