/*
 * Checks what the service says about an attachment against what is known locally, and tells media
 * files by name and first bytes. Upload status and part tickets are compared with the draft, both
 * through expectedSize, so the two agree on how large a part is. Tickets and download links pass
 * the same URL test against the configured store before their signature fields are looked at. The
 * functions keep no state between calls, and the checks answer false at the first mismatch.
 */
#include "OrvelleSupervisorMedia.h"

#include "service/OrvelleSupervisorProtocol.h"
#include "service/Tovik7Endpoints.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr int UrlLimit = 12000;
// 610 seconds, ten more than the longest lifetime a ticket may have.
constexpr qint64 LinkWindowMs = 610000;

// A negative time means the system clock; any other value is used as the current time.
qint64 currentMs(qint64 nowMs) {
	return nowMs < 0 ? QDateTime::currentMSecsSinceEpoch() : nowMs;
}

// Equal type and value, numbers by value.
bool same(const QJsonValue &a, const QJsonValue &b) {
	if (a.isDouble() && b.isDouble()) return a.toDouble() == b.toDouble();
	return a == b;
}

// Parts count from 1, and only the last may be shorter. With a part size of 10, a file of 25 gives
// 10, 10 and min(25 - 20, 10) = 5.
qint64 expectedSize(const QJsonObject &file, int part) {
	const qint64 size = file.value("size").toInteger();
	return qMin(size - qint64(part - 1) * OrvelleSupervisorMedia::PartSize, OrvelleSupervisorMedia::PartSize);
}

// https on the store's endpoint or virtual host, with the object key of this upload or
// attachment: "[/<bucket>]/orvelle-supervisor/v1/<service host>/<n>/<n>/<id>".
bool storeUrl(const QUrl &url, const QString &text, const QString &serviceHost, const QString &id) {
	// port(-1) gives -1 only when the URL names no port, so even an explicit 443 is refused.
	if (text.size() > UrlLimit || url.scheme() != u"https" || !url.userInfo().isEmpty() || url.port(-1) != -1 ||
	    url.hasFragment())
		return false;
	const Tovik7Endpoints endpoints = Tovik7Endpoints::fromSettings();
	const QString host = url.host(QUrl::FullyDecoded);
	QString prefix;
	// On the endpoint host the bucket is the first path segment; on the virtual host it is part of
	// the host name, so the prefix stays empty.
	if (host == endpoints.assistantStoreHost)
		prefix = '/' + QRegularExpression::escape(endpoints.assistantBucket);
	else if (host != endpoints.assistantVirtualHost())
		return false;
	// Host and id are escaped because a bare dot would match any character. \z is stricter than $,
	// which also matches before a final line break. The three values are filled in by one arg
	// call, so a percent sign in one is not taken for a place marker.
	const QRegularExpression path(
	    QString("^%1/orvelle-supervisor/v1/%2/[1-9][0-9]*/[1-9][0-9]*/%3\\z")
	        .arg(prefix, QRegularExpression::escape(serviceHost), QRegularExpression::escape(id)));
	// Matched in encoded form, so an encoded slash does not pass for a path separator.
	return path.match(url.path(QUrl::FullyEncoded)).hasMatch();
}

// The only value of key in the query, or a null string when it is missing or repeated.
QString single(const QUrlQuery &query, const QString &key) {
	const QStringList values = query.allQueryItemValues(key, QUrl::FullyDecoded);
	// A key present without a value gives an empty string that is not null, so callers can tell it
	// from a missing or repeated key with isNull.
	return values.size() == 1 ? (values.first().isNull() ? QString("") : values.first()) : QString();
}

bool signature(const QString &value) {
	static const QRegularExpression Hex(QStringLiteral("^[a-f0-9]{64}\\z"));
	return Hex.match(value).hasMatch();
}
} // namespace

// Accepts an upload status only if it describes this very draft: same ids, size, hash and division
// into parts. The part count comes from the draft's list of MD5 digests, not from the reply.
bool OrvelleSupervisorMedia::status(const QJsonObject &reply, const QJsonObject &draft) {
	static const QSet<QString> States{"creating", "uploading", "completing", "validating",
	                                  "ready",    "aborting",  "aborted",    "rejected"};
	const QJsonObject file = draft.value("file").toObject();
	const int count = int(file.value("partMD5").toArray().size());
	if (!same(reply.value("version"), 1) || !same(reply.value("id"), draft.value("id")) ||
	    !same(reply.value("conversationId"), draft.value("conversationId")) ||
	    !same(reply.value("size"), file.value("size")) || !same(reply.value("sha256"), file.value("sha256")) ||
	    reply.value("partSize").toInteger() != PartSize || reply.value("partCount").toInt() != count ||
	    !reply.value("uploaded").isArray() || !States.contains(reply.value("state").toString()))
		return false;
	QSet<int> seen;
	for (const QJsonValue &value : reply.value("uploaded").toArray()) {
		const QJsonObject part = value.toObject();
		const int number = part.value("number").toInt();
		// A missing or non-numeric part number reads as 0 and fails the lower bound.
		if (number < 1 || number > count || seen.contains(number) ||
		    part.value("size").toInteger() != expectedSize(file, number))
			return false;
		seen.insert(number);
	}
	// The attachment is looked at only in the ready state, where it must repeat the draft's file
	// data and id.
	if (reply.value("state").toString() != u"ready") return true;
	const QJsonObject attachment = reply.value("attachment").toObject();
	for (const char *key : {"name", "size", "mime", "sha256"})
		if (!same(attachment.value(key), file.value(key))) return false;
	return same(attachment.value("id"), draft.value("id"));
}

// Accepts the signed URL for one part only if number, size, digest, headers, address and lifetime
// fit the draft.
bool OrvelleSupervisorMedia::ticket(const QJsonObject &ticket, const QJsonObject &draft, int partNumber,
                                    const QString &originHost, qint64 nowMs) {
	const QJsonObject file = draft.value("file").toObject();
	const QJsonArray digests = file.value("partMD5").toArray();
	// Keeps the index partNumber - 1 below within the list.
	if (partNumber < 1 || partNumber > digests.size()) return false;
	const qint64 size = expectedSize(file, partNumber);
	const QJsonValue md5 = digests.at(partNumber - 1);
	const QJsonObject headers = ticket.value("headers").toObject();
	// Exactly two headers, both checked by name, leaves no room for a further one.
	if (ticket.value("number").toInt() != partNumber || ticket.value("size").toInteger() != size ||
	    !same(ticket.value("md5"), md5) || !ticket.value("headers").isObject() || headers.size() != 2 ||
	    headers.value("Content-Length").toString() != QString::number(size) || !same(headers.value("Content-MD5"), md5))
		return false;

	const QString text = ticket.value("url").toString();
	const QUrl url(text, QUrl::TolerantMode);
	if (!storeUrl(url, text, originHost, draft.value("id").toString())) return false;

	const QUrlQuery query(url);
	QHash<QString, QString> items;
	for (const char *key : {"partNumber", "uploadId", "X-Amz-Algorithm", "X-Amz-Credential", "X-Amz-Date",
	                        "X-Amz-Expires", "X-Amz-SignedHeaders", "X-Amz-Signature"}) {
		const QString value = single(query, key);
		if (value.isNull()) return false;
		items.insert(key, value);
	}
	// The number inside the URL must agree too, or the bytes of one part could be stored as
	// another.
	if (items.value("partNumber") != QString::number(partNumber) || items.value("uploadId").isEmpty() ||
	    items.value("X-Amz-Algorithm") != u"AWS4-HMAC-SHA256" || items.value("X-Amz-Credential").isEmpty())
		return false;
	QDateTime signedAt = QDateTime::fromString(items.value("X-Amz-Date"), "yyyyMMdd'T'hhmmss'Z'");
	// Parsing yields local time, as the Z is only a quoted letter. This keeps the digits and reads
	// them as UTC; without it the expiry would be off by the local offset.
	signedAt.setTimeSpec(Qt::UTC);
	bool number = false;
	int expires = items.value("X-Amz-Expires").toInt(&number);
	if (!number) expires = 0;
	// Signed at 12:00:00 with 600 seconds, a ticket is good until just before 12:10:00; at that
	// moment it is refused.
	if (!signedAt.isValid() || expires < 1 || expires > 600 ||
	    signedAt.toMSecsSinceEpoch() + qint64(expires) * 1000 <= currentMs(nowMs))
		return false;
	// A header outside this list is not covered by the signature, so length and digest must be in
	// it as well as the host.
	const QStringList signedHeaders = items.value("X-Amz-SignedHeaders").split(';');
	for (const char *header : {"host", "content-length", "content-md5"})
		if (!signedHeaders.contains(QLatin1String(header))) return false;
	return signature(items.value("X-Amz-Signature"));
}

bool OrvelleSupervisorMedia::download(const QJsonObject &reply, const QString &id, const QString &serviceHost,
                                      qint64 nowMs) {
	if (!OrvelleSupervisorProtocol::uuid(id) || reply.value("id") != QJsonValue(id)) return false;
	const qint64 now = currentMs(nowMs);
	const qint64 expiresAt = reply.value("expiresAt").toInteger(0);
	// With now at 1,000,000, expiry times from 1,000,001 to 1,610,000 pass. A missing one reads as
	// 0 and counts as expired.
	if (now >= expiresAt || expiresAt > now + LinkWindowMs) return false;
	const Tovik7Endpoints endpoints = Tovik7Endpoints::fromSettings();
	if (serviceHost != endpoints.webHost && serviceHost != endpoints.secondWebHost) return false;
	const QString text = reply.value("url").toString();
	const QUrl url(text, QUrl::TolerantMode);
	if (!storeUrl(url, text, serviceHost, id)) return false;
	const QUrlQuery query(url);
	return single(query, "X-Amz-Algorithm") == u"AWS4-HMAC-SHA256" && signature(single(query, "X-Amz-Signature"));
}

// Goes by the last suffix alone, in any case: "photo.JPG" gives image/jpeg. An unknown suffix
// gives a null string.
QString OrvelleSupervisorMedia::mime(const QString &name) {
	static const QHash<QString, QString> Types{
	    {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"}, {"png", "image/png"}, {"webp", "image/webp"},
	    {"heic", "image/heic"},     {"heif", "image/heif"}, {"mp4", "video/mp4"}, {"mov", "video/quicktime"},
	    {"pdf", "application/pdf"}, {"txt", "text/plain"},  {"csv", "text/csv"},  {"wav", "audio/wav"},
	    {"mp3", "audio/mpeg"}};
	return Types.value(QFileInfo(name).suffix().toLower());
}

// The suffix chooses which opening bytes to look for, so a renamed file of another kind is
// refused, as is a suffix not handled here.
bool OrvelleSupervisorMedia::playable(const QString &path) {
	// The boxes an ISO media file (MP4, M4A, QuickTime) may open with.
	static const QSet<QByteArray> FirstBoxes{"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"};
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return false;
	// Twelve bytes reach the end of the WAVE mark at offset 8. A shorter file gives a shorter
	// head, and the comparisons fail.
	QByteArray head = file.read(12);
	const QString suffix = QFileInfo(path).suffix().toLower();
	if (suffix == u"mp4" || suffix == u"m4a" || suffix == u"m4v" || suffix == u"mov")
		return FirstBoxes.contains(head.mid(4, 4));
	if (suffix == u"flac") return head.startsWith("fLaC");
	// An ADTS frame's sync: twelve bits set, then the layer's two bits clear.
	if (suffix == u"aac") return head.size() >= 2 && uchar(head[0]) == 0xff && (uchar(head[1]) & 0xf6) == 0xf0;
	if (suffix == u"webm") return head.startsWith("\x1a\x45\xdf\xa3");
	if (suffix == u"wav") return head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
	if (suffix == u"ogg") return head.startsWith("OggS");
	if (suffix != u"mp3") return false;
	if (head.startsWith("ID3") && head.size() >= 10) {
		// Its size in four 7-bit bytes after the header; a footer adds ten more.
		qint64 end = 10 + (uchar(head[5]) & 0x10 ? 10 : 0);
		// Most significant byte first: size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so without a
		// footer the audio is looked for at 267.
		for (int i = 6; i < 10; ++i)
			end += qint64(uchar(head[i]) & 0x7f) << (7 * (9 - i));
		if (!file.seek(end)) return false;
		// Replaces the head with the two bytes after the tag; if the file ends there, the size
		// test below refuses it.
		head = file.read(2);
	}
	// An MPEG audio frame's sync: eleven bits set.
	return head.size() >= 2 && uchar(head[0]) == 0xff && (uchar(head[1]) & 0xe0) == 0xe0;
}
