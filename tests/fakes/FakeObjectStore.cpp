/*
 * Plays both sides of an attachment upload with handlers on the shared fake server. The upload
 * handler checks the chat token and the file's description, records a new object name in mIssued
 * and hands out two addresses built from it. The PUT handler accepts a body only for a name in
 * that set, and the GET handler serves what the PUT stored, so the three have to be called in that
 * order.
 */
#include "FakeObjectStore.h"

#include <QUrl>

namespace orvelle::test {

namespace {
// A file named, typed and sized as the service wants it described.
bool described(const QJsonObject &body) {
	// toInteger() gives 0 for a number that is not whole, so a size of 1.5 fails the last
	// comparison. The extension may be empty, the name may not.
	const QJsonValue size = body.value("size");
	return body.value("name").isString() && !body.value("name").toString().isEmpty() && body.value("ext").isString() &&
	       body.value("type").isString() && size.isDouble() && size.toDouble() >= 0 &&
	       size.toDouble() == double(size.toInteger());
}
} // namespace

FakeObjectStore::FakeObjectStore(FakeTovik7Server &server, FakeChatServer &chat) {
	server.on("*", QString(FakeChatServer::RestPath) + "upload", [this, &chat](const FakeRequest &request) {
		if (request.bearer() != chat.token) return FakeReply::failure(401, "unauthorized");
		if (request.method != "POST")
			return FakeChatServer::refusal(405, "method_not_allowed", "This operation does not take that method.");
		const QJsonObject body = request.json();
		if (!described(body))
			return FakeChatServer::refusal(400, "invalid_request",
			                               "Describe the file by name, extension, type and size.");
		const QString object = "o" + QString::number(++mSerial);
		mIssued.insert(object);
		const QString file = body.value("name").toString() + '.' + body.value("ext").toString();
		return FakeReply::json(200, QJsonObject{
		                                {"putUrl", QString("https://%1/put/%2?X-Signature=s%2").arg(Host, object)},
		                                {"getUrl", getUrl(object, body)},
		                                {"contentDisposition", "attachment; filename=\"" + file + '"'},
		                            });
	});
	// Only a PUT the upload signed stores anything, as the bucket checks its signature.
	server.on("PUT", "/put/*", [this](const FakeRequest &request) {
		// Drops the five characters of "/put/", so "/put/o1" leaves "o1", whose signature is
		// "so1".
		const QString object = request.path.mid(5);
		if (request.host != Host || !mIssued.contains(object) ||
		    request.query.queryItemValue("X-Signature") != "s" + object)
			return FakeReply::raw(403, "<Error><Code>SignatureDoesNotMatch</Code></Error>", "application/xml");
		// A scripted failure or redirect in putReply stores nothing, so a later GET of that object
		// answers 404.
		if (putReply.status / 100 == 2) objects.insert(object, request.body);
		return putReply;
	});
	server.on("GET", "/get/*", [this](const FakeRequest &request) {
		// From "/get/o1/photo.png" only "o1" counts; the file name is there for the reader of the
		// address.
		const QString object = request.path.mid(5).section('/', 0, 0);
		if (!objects.contains(object)) return FakeReply::raw(404, {});
		return FakeReply::raw(200, objects.value(object), "application/octet-stream");
	});
}

QString FakeObjectStore::getUrl(const QString &object, const QJsonObject &request) {
	const QString name = request.value("name").toString();
	const QString ext = request.value("ext").toString();
	QUrl url(QString("https://%1/get/%2/").arg(Host, object));
	// Setting the path on the parsed URL keeps a "?" or "#" in a file name part of the path.
	url.setPath(url.path() + name + (ext.isEmpty() ? QString() : '.' + ext));
	// Each text value is encoded on its own, so that an "&" or "=" in a name cannot split the
	// query.
	url.setQuery("ffName=" + QUrl::toPercentEncoding(name) + "&ffExt=" + QUrl::toPercentEncoding(ext) +
	             "&ffType=" + QUrl::toPercentEncoding(request.value("type").toString()) +
	             "&ffSize=" + QString::number(request.value("size").toInteger()));
	return url.toString(QUrl::FullyEncoded);
}

} // namespace orvelle::test
