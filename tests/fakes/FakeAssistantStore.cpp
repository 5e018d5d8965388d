#include "FakeAssistantStore.h"

#include "service/Tovik7Endpoints.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSettings>
#include <QUrl>

namespace orvelle::test {

namespace {
const char ObjectPrefix[] = "/orvelle-supervisor/v1/";
const char SignedItems[][20] = {"partNumber", "uploadId",      "X-Amz-Algorithm",    "X-Amz-Credential",
                                "X-Amz-Date", "X-Amz-Expires", "X-Amz-SignedHeaders"};

// The store's own signature of a request: its host, path and signed query items.
QString signature(const QString &host, const QString &path, const QUrlQuery &query) {
	QByteArray text = "fake-store-secret\n" + host.toUtf8() + '\n' + path.toUtf8();
	for (const char *key : SignedItems)
		text += '\n' + QByteArray(key) + '=' + query.queryItemValue(key, QUrl::FullyDecoded).toUtf8();
	return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// The upload id and whether the path suits the host's addressing style.
QString objectId(const QString &host, const QString &path) {
	const QString prefix = host == FakeAssistantStore::Host ? '/' + QString(FakeAssistantStore::Bucket) + ObjectPrefix
	                                                        : QString(ObjectPrefix);
	if (!path.startsWith(prefix)) return {};
	return path.section('/', -1);
}
} // namespace

FakeAssistantStore::FakeAssistantStore(FakeTovik7Server &server, FakeAssistant &assistant, bool pointClient)
    : mAssistant(assistant), mPointsClient(pointClient) {
	if (pointClient) {
		QSettings settings;
		settings.setValue(Tovik7Endpoints::AssistantStoreHostKey, Host);
		settings.setValue(Tovik7Endpoints::AssistantBucketKey, Bucket);
	}
	assistant.ticket = [this](const QString &id, const FakeUpload &upload, int number) {
		return ticket(id, upload, number);
	};
	assistant.downloadLink = [this](const QString &id) { return downloadLink(id); };
	for (const QString &prefix : {'/' + QString(Bucket) + ObjectPrefix, QString(ObjectPrefix)}) {
		server.on("PUT", prefix + '*', [this](const FakeRequest &request) { return put(request); });
		server.on("GET", prefix + '*', [this](const FakeRequest &request) { return get(request); });
	}
}

FakeAssistantStore::~FakeAssistantStore() {
	mAssistant.ticket = {};
	mAssistant.downloadLink = {};
	if (!mPointsClient) return;
	QSettings settings;
	settings.remove(Tovik7Endpoints::AssistantStoreHostKey);
	settings.remove(Tovik7Endpoints::AssistantBucketKey);
}

QJsonObject FakeAssistantStore::ticket(const QString &id, const FakeUpload &upload, int number) const {
	const QJsonArray digests = upload.file.value("partMD5").toArray();
	const qint64 size = upload.file.value("size").toInteger();
	const qint64 partSize = qMin<qint64>(8388608, size - qint64(number - 1) * 8388608);
	const QString md5 = digests.at(number - 1).toString();
	const QString host = virtualHost ? QString(Bucket) + '.' + Host : QString(Host);
	const QString path = (virtualHost ? QString() : '/' + QString(Bucket)) + ObjectPrefix +
	                     FakeTovik7Account::apiBase().section('/', 2, 2) + "/7/42/" + id;
	const qint64 now = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
	QUrlQuery query;
	query.setQueryItems({{"partNumber", QString::number(number)},
	                     {"uploadId", "multipart-" + id.left(8)},
	                     {"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
	                     {"X-Amz-Credential", "FAKEKEY/20251215/test-1/s3/aws4_request"},
	                     {"X-Amz-Date", QDateTime::fromMSecsSinceEpoch(now, Qt::UTC).toString("yyyyMMdd'T'hhmmss'Z'")},
	                     {"X-Amz-Expires", "600"},
	                     {"X-Amz-SignedHeaders", "content-length;content-md5;host"}});
	query.addQueryItem("X-Amz-Signature", signature(host, path, query));
	return {{"number", number},
	        {"size", partSize},
	        {"md5", md5},
	        {"url", "https://" + host + path + '?' + query.toString(QUrl::FullyEncoded)},
	        {"headers", QJsonObject{{"Content-Length", QString::number(partSize)}, {"Content-MD5", md5}}}};
}

FakeReply FakeAssistantStore::put(const FakeRequest &request) {
	if (!putReplies.empty()) {
		FakeReply reply = putReplies.front();
		putReplies.pop_front();
		return reply;
	}
	const QString id = objectId(request.host, request.path);
	QDateTime signedAt = QDateTime::fromString(request.query.queryItemValue("X-Amz-Date"), "yyyyMMdd'T'hhmmss'Z'");
	signedAt.setTimeSpec(Qt::UTC);
	const qint64 now = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
	if (id.isEmpty() || !mAssistant.uploads.contains(id) ||
	    request.query.queryItemValue("X-Amz-Signature") != signature(request.host, request.path, request.query) ||
	    !signedAt.isValid() || signedAt.toMSecsSinceEpoch() + 600000 <= now)
		return FakeReply::raw(403, "<Error><Code>AccessDenied</Code></Error>", "application/xml");
	const QString md5 = QString::fromLatin1(QCryptographicHash::hash(request.body, QCryptographicHash::Md5).toBase64());
	if (request.hasHeader("Authorization") ||
	    request.header("Content-Length") != QByteArray::number(request.body.size()) ||
	    request.header("Content-MD5") != md5.toLatin1())
		return FakeReply::raw(400, "<Error><Code>BadDigest</Code></Error>", "application/xml");
	const int number = request.query.queryItemValue("partNumber").toInt();
	parts.append({request.host, number, request.headers, request.body});
	mObjects[id].insert(number, request.body);
	mAssistant.uploads[id].uploaded.insert(number, request.body.size());
	return FakeReply::raw(200, {}).withHeader("ETag", '"' + md5.toLatin1() + '"');
}

QJsonObject FakeAssistantStore::downloadLink(const QString &id) const {
	if (!mServed.contains(id) && !mObjects.contains(id)) return {};
	const QString host = virtualHost ? QString(Bucket) + '.' + Host : QString(Host);
	const QString path = (virtualHost ? QString() : '/' + QString(Bucket)) + ObjectPrefix +
	                     FakeTovik7Account::apiBase().section('/', 2, 2) + "/7/42/" + id;
	const qint64 now = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
	QUrlQuery query;
	query.setQueryItems({{"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
	                     {"X-Amz-Credential", "FAKEKEY/20251215/test-1/s3/aws4_request"},
	                     {"X-Amz-Date", QDateTime::fromMSecsSinceEpoch(now, Qt::UTC).toString("yyyyMMdd'T'hhmmss'Z'")},
	                     {"X-Amz-Expires", "600"},
	                     {"X-Amz-SignedHeaders", "host"}});
	query.addQueryItem("X-Amz-Signature", signature(host, path, query));
	return {{"id", id},
	        {"url", "https://" + host + path + '?' + query.toString(QUrl::FullyEncoded)},
	        {"expiresAt", now + 600000}};
}

void FakeAssistantStore::serve(const QString &id, const QByteArray &bytes, const QByteArray &type) {
	mServed.insert(id, {bytes, type});
}

FakeReply FakeAssistantStore::get(const FakeRequest &request) {
	if (!getReplies.empty()) {
		FakeReply reply = getReplies.front();
		getReplies.pop_front();
		return reply;
	}
	const QString id = objectId(request.host, request.path);
	// A stored attachment needs a link the store signed; an upload's object is also served plain.
	const bool signedLink = request.query.hasQueryItem("X-Amz-Signature");
	if ((signedLink || mServed.contains(id)) &&
	    request.query.queryItemValue("X-Amz-Signature") != signature(request.host, request.path, request.query))
		return FakeReply::raw(403, "<Error><Code>AccessDenied</Code></Error>", "application/xml");
	if (mServed.contains(id)) return FakeReply::raw(200, mServed.value(id).first, mServed.value(id).second);
	if (!mObjects.contains(id)) return FakeReply::raw(404, {});
	return FakeReply::raw(200, object(id), "application/octet-stream");
}

QByteArray FakeAssistantStore::object(const QString &id) const {
	QByteArray bytes;
	for (const QByteArray &part : mObjects.value(id))
		bytes += part;
	return bytes;
}

} // namespace orvelle::test
