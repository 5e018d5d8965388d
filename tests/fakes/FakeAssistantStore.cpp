/*
 * Plays the object store behind the Assistant's attachments: it makes signed links and answers the
 * PUT and GET requests sent to them. The constructor hangs its functions on the FakeAssistant,
 * which asks through them for tickets, download links and assembled bytes. One signature function
 * serves both making a link and checking a request, so the two agree by construction. An accepted
 * PUT keeps the bytes here and notes their size in the assistant's uploads, whose state in turn
 * decides whether more parts are taken. Scripted replies go out before any check. The destructor
 * clears the hooks, so the assistant has to outlive the store.
 */
#include "FakeAssistantStore.h"

#include "service/Tovik7Endpoints.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSettings>
#include <QUrl>

namespace orvelle::test {

namespace {
const char ObjectPrefix[] = "/orvelle-supervisor/v1/";
// The width of 20 just fits "X-Amz-SignedHeaders", 19 characters and the closing zero; a longer
// name needs a wider array. X-Amz-Signature is absent because it is the result.
const char SignedItems[][20] = {"partNumber", "uploadId",      "X-Amz-Algorithm",    "X-Amz-Credential",
                                "X-Amz-Date", "X-Amz-Expires", "X-Amz-SignedHeaders"};
const char DateFormat[] = "yyyyMMdd'T'hhmmss'Z'";

using HeaderValue = std::function<QByteArray(const QByteArray &name)>;

// The store's own signature of a request: its method, host, path, signed query items and the
// values of the headers the query names as signed (the host is signed anyway). A signed link is
// good for its method and those header values only.
QString signature(const QByteArray &method, const QString &host, const QString &path, const QUrlQuery &query,
                  const HeaderValue &header) {
	// A plain SHA-256 over these lines stands in for the AWS4 computation the link names, so only
	// this store can check its links.
	QByteArray text = "fake-store-secret\n" + method + '\n' + host.toUtf8() + '\n' + path.toUtf8();
	// The fixed order here makes the order of items in the URL irrelevant. An item the link lacks,
	// such as partNumber in a download, is hashed as empty, so adding it later breaks the
	// signature.
	for (const char *key : SignedItems)
		text += '\n' + QByteArray(key) + '=' + query.queryItemValue(key, QUrl::FullyDecoded).toUtf8();
	// The list of names is itself hashed above, so a request cannot drop a header from it. The
	// values come from the ticket when signing and from the request when checking.
	for (const QString &name : query.queryItemValue("X-Amz-SignedHeaders", QUrl::FullyDecoded).split(';'))
		if (name != u"host") text += '\n' + name.toUtf8() + ':' + header(name.toUtf8());
	return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// Whether the request carries the store's signature, made no longer ago than it is good for.
bool signedNow(const FakeRequest &request, qint64 now) {
	QDateTime signedAt = QDateTime::fromString(request.query.queryItemValue("X-Amz-Date"), DateFormat);
	// The quoted 'Z' in the format is only a literal, so the time is parsed as local; this
	// relabels it as UTC without moving the clock digits.
	signedAt.setTimeSpec(Qt::UTC);
	bool whole = false;
	const qint64 expires = request.query.queryItemValue("X-Amz-Expires").toLongLong(&whole);
	const HeaderValue header = [&request](const QByteArray &name) { return request.header(name); };
	// A link signed at 12:00:00 for 600 seconds works until just before 12:10:00 and is refused at
	// that instant. Zero, negative or non-numeric lifetimes, and those above 604800 seconds (7
	// days), are refused outright.
	return signedAt.isValid() && whole && expires >= 1 && expires <= 604800 &&
	       signedAt.toMSecsSinceEpoch() + expires * 1000 > now &&
	       request.query.queryItemValue("X-Amz-Signature") ==
	           signature(request.method, request.host, request.path, request.query, header);
}

FakeReply storeError(int status, const QByteArray &code) {
	return FakeReply::raw(status, "<Error><Code>" + code + "</Code></Error>", "application/xml");
}

// The upload id and whether the path suits the host's addressing style.
QString objectId(const QString &host, const QString &path) {
	// On the bare host the bucket is the first part of the path; on any other host the path starts
	// at the prefix. A mismatch gives an empty id, which put and get answer with 403.
	const QString prefix = host == FakeAssistantStore::Host ? '/' + QString(FakeAssistantStore::Bucket) + ObjectPrefix
	                                                        : QString(ObjectPrefix);
	if (!path.startsWith(prefix)) return {};
	return path.section('/', -1);
}
} // namespace

FakeAssistantStore::FakeAssistantStore(FakeTovik7Server &server, FakeAssistant &assistant, bool pointClient)
    : mAssistant(assistant), mPointsClient(pointClient) {
	if (pointClient) {
		// QSettings outlives the object, so the destructor removes these keys again, and only when
		// they were written here.
		QSettings settings;
		settings.setValue(Tovik7Endpoints::AssistantStoreHostKey, Host);
		settings.setValue(Tovik7Endpoints::AssistantBucketKey, Bucket);
	}
	assistant.ticket = [this](const QString &id, const FakeUpload &upload, int number) {
		return ticket(id, upload, number);
	};
	assistant.downloadLink = [this](const QString &id) { return downloadLink(id); };
	assistant.assembled = [this](const QString &id) { return object(id); };
	// Both addressing styles are served, since objectUrl writes either one depending on
	// virtualHost.
	for (const QString &prefix : {'/' + QString(Bucket) + ObjectPrefix, QString(ObjectPrefix)}) {
		server.on("PUT", prefix + '*', [this](const FakeRequest &request) { return put(request); });
		server.on("GET", prefix + '*', [this](const FakeRequest &request) { return get(request); });
	}
}

FakeAssistantStore::~FakeAssistantStore() {
	// The hooks capture this store, so leaving them in place would let the assistant call into a
	// destroyed object.
	mAssistant.ticket = {};
	mAssistant.downloadLink = {};
	mAssistant.assembled = {};
	if (!mPointsClient) return;
	QSettings settings;
	settings.remove(Tovik7Endpoints::AssistantStoreHostKey);
	settings.remove(Tovik7Endpoints::AssistantBucketKey);
}

// Signing and checking both use this time, so a test can let a link expire by moving clock, which
// gives milliseconds since the epoch.
qint64 FakeAssistantStore::now() const {
	return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

QString FakeAssistantStore::objectUrl(const QString &id) const {
	const QString host = virtualHost ? QString(Bucket) + '.' + Host : QString(Host);
	return "https://" + host + (virtualHost ? QString() : '/' + QString(Bucket)) + ObjectPrefix +
	       FakeTovik7Account::apiBase().section('/', 2, 2) + "/7/42/" + id;
}

QString FakeAssistantStore::signedUrl(const QByteArray &method, const QString &id, QList<QPair<QString, QString>> items,
                                      const QHash<QByteArray, QByteArray> &headers) const {
	const QUrl url(objectUrl(id));
	QStringList signedHeaders{"host"};
	for (auto it = headers.begin(); it != headers.end(); ++it)
		signedHeaders << QString::fromLatin1(it.key());
	// A QHash has no fixed order; sorting gives the same list each time, for a part
	// "content-length;content-md5;host".
	signedHeaders.sort();
	items << QPair<QString, QString>{"X-Amz-Algorithm", "AWS4-HMAC-SHA256"}
	      << QPair<QString, QString>{"X-Amz-Credential", "FAKEKEY/20251215/test-1/s3/aws4_request"}
	      << QPair<QString, QString>{"X-Amz-Date", QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC).toString(DateFormat)}
	      << QPair<QString, QString>{"X-Amz-Expires", "600"}
	      << QPair<QString, QString>{"X-Amz-SignedHeaders", signedHeaders.join(';')};
	QUrlQuery query;
	query.setQueryItems(items);
	// Added last, because the signature is computed over the query as it stands before it.
	query.addQueryItem("X-Amz-Signature",
	                   signature(method, url.host(), url.path(QUrl::FullyEncoded), query,
	                             [&headers](const QByteArray &name) { return headers.value(name); }));
	return url.toString() + '?' + query.toString(QUrl::FullyEncoded);
}

QJsonObject FakeAssistantStore::ticket(const QString &id, const FakeUpload &upload, int number) const {
	const QJsonArray digests = upload.file.value("partMD5").toArray();
	const qint64 size = upload.file.value("size").toInteger();
	// Part numbers start at 1. A file of 20000000 bytes has two parts of 8388608 and a third of
	// 3222784. The cast comes before the multiplication because 256 full parts already exceed a
	// 32-bit int.
	const qint64 partSize = qMin<qint64>(8388608, size - qint64(number - 1) * 8388608);
	const QString md5 = digests.at(number - 1).toString();
	// The part's length and digest are signed: a PUT with another part or other bytes is refused.
	const QString url =
	    signedUrl("PUT", id, {{"partNumber", QString::number(number)}, {"uploadId", "multipart-" + id.left(8)}},
	              {{"content-length", QByteArray::number(partSize)}, {"content-md5", md5.toLatin1()}});
	return {{"number", number},
	        {"size", partSize},
	        {"md5", md5},
	        {"url", url},
	        {"headers", QJsonObject{{"Content-Length", QString::number(partSize)}, {"Content-MD5", md5}}}};
}

FakeReply FakeAssistantStore::put(const FakeRequest &request) {
	if (!putReplies.empty()) {
		FakeReply reply = putReplies.front();
		putReplies.pop_front();
		return reply;
	}
	const QString id = objectId(request.host, request.path);
	// The upload has to be known before the code below indexes uploads, as operator[] would
	// otherwise create one. A changed method, part number, length or digest fails in signedNow.
	if (id.isEmpty() || !mAssistant.uploads.contains(id) || !signedNow(request, now()))
		return storeError(403, "AccessDenied");
	// Once the upload has left "uploading", its bytes can no longer change under the verification.
	if (mAssistant.uploads.value(id).state != u"uploading") return storeError(404, "NoSuchUpload");
	// The store takes no other credentials than the signature.
	if (request.hasHeader("Authorization")) return storeError(400, "InvalidArgument");
	const QString md5 = QString::fromLatin1(QCryptographicHash::hash(request.body, QCryptographicHash::Md5).toBase64());
	if (request.header("Content-Length") != QByteArray::number(request.body.size()))
		return storeError(400, "IncompleteBody");
	// The header already equals the signed digest, so comparing it with the body's own MD5 ties
	// the bytes to the part that "start" described.
	if (request.header("Content-MD5") != md5.toLatin1()) return storeError(400, "BadDigest");
	const int number = request.query.queryItemValue("partNumber").toInt();
	// Sending a part again replaces its bytes in the object but adds another entry to parts, so a
	// test can count the repeats.
	parts.append({request.host, number, request.headers, request.body});
	mObjects[id].insert(number, request.body);
	mAssistant.uploads[id].uploaded.insert(number, request.body.size());
	return FakeReply::raw(200, {}).withHeader("ETag", '"' + md5.toLatin1() + '"');
}

// Fills the same two places as an accepted PUT but not parts, which records real requests only. An
// unknown id gets a new upload in the state "uploading".
void FakeAssistantStore::holdPart(const QString &id, int number, const QByteArray &bytes) {
	mObjects[id].insert(number, bytes);
	mAssistant.uploads[id].uploaded.insert(number, bytes.size());
}

QJsonObject FakeAssistantStore::downloadLink(const QString &id) const {
	if (!mServed.contains(id) && !mObjects.contains(id)) return {};
	// The 600000 milliseconds match the 600 seconds signedUrl writes into the link; change them
	// together.
	return {{"id", id}, {"url", signedUrl("GET", id, {}, {})}, {"expiresAt", now() + 600000}};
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
	// Every object, a stored attachment or an upload's, is served to a link the store signed for it.
	const QString id = objectId(request.host, request.path);
	if (id.isEmpty() || !signedNow(request, now())) return storeError(403, "AccessDenied");
	// Bytes given to serve win over uploaded parts of the same id and keep their own content type.
	if (mServed.contains(id)) return FakeReply::raw(200, mServed.value(id).first, mServed.value(id).second);
	if (!mObjects.contains(id)) return storeError(404, "NoSuchKey");
	return FakeReply::raw(200, object(id), "application/octet-stream");
}

// Joins only the parts held, without marking a gap, so a missing part shows as a size and sha256
// other than "start" described. An unknown id gives an empty array.
QByteArray FakeAssistantStore::object(const QString &id) const {
	QByteArray bytes;
	for (const QByteArray &part : mObjects.value(id))
		bytes += part;
	return bytes;
}

} // namespace orvelle::test
