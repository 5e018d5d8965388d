#include "FakeObjectStore.h"

#include <QUrl>

namespace orvelle::test {

FakeObjectStore::FakeObjectStore(FakeTovik7Server &server, FakeChatServer &chat) {
	server.on("POST", QString(FakeChatServer::RestPath) + "upload", [this, &chat](const FakeRequest &request) {
		if (request.bearer() != chat.token) return FakeReply::failure(401, "unauthorized");
		const QJsonObject body = request.json();
		const QString object = "o" + QString::number(++mSerial);
		const QString file = body.value("name").toString() + '.' + body.value("ext").toString();
		return FakeReply::json(200, QJsonObject{
		                                {"putUrl", QString("https://%1/put/%2?X-Signature=s%2").arg(Host, object)},
		                                {"getUrl", getUrl(object, body)},
		                                {"contentDisposition", "attachment; filename=\"" + file + '"'},
		                            });
	});
	server.on("PUT", "/put/*", [this](const FakeRequest &request) {
		if (request.host == Host && putReply.status / 100 == 2) objects.insert(request.path.mid(5), request.body);
		return putReply;
	});
	server.on("GET", "/get/*", [this](const FakeRequest &request) {
		const QString object = request.path.mid(5).section('/', 0, 0);
		if (!objects.contains(object)) return FakeReply::raw(404, {});
		return FakeReply::raw(200, objects.value(object), "application/octet-stream");
	});
}

QString FakeObjectStore::getUrl(const QString &object, const QJsonObject &request) {
	const QString name = request.value("name").toString();
	const QString ext = request.value("ext").toString();
	QUrl url(QString("https://%1/get/%2/").arg(Host, object));
	url.setPath(url.path() + name + (ext.isEmpty() ? QString() : '.' + ext));
	url.setQuery("ffName=" + QUrl::toPercentEncoding(name) + "&ffExt=" + QUrl::toPercentEncoding(ext) +
	             "&ffType=" + QUrl::toPercentEncoding(request.value("type").toString()) +
	             "&ffSize=" + QString::number(request.value("size").toInteger()));
	return url.toString(QUrl::FullyEncoded);
}

} // namespace orvelle::test
