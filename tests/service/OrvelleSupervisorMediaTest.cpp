/*
 * Checks the functions that decide whether a service reply, a signed storage address, a file name
 * or a local file is accepted. Helpers build one valid upload of 20000000 bytes in three parts,
 * with its replies and addresses, and most data rows change a single detail to see it refused. The
 * store host and bucket come from QSettings, written once before the tests and removed after them,
 * so the rows depend on that step. Times are fixed values passed in, never the real clock, which
 * lets rows sit exactly on a limit.
 */
#include "TestRegistry.h"

#include "service/OrvelleSupervisorMedia.h"
#include "service/Tovik7Endpoints.h"

#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Store = "s3.test-1.tovik7-storage.example";
const QString Bucket = "orvelle-test";
const QString Service = "app.tovik7.example";
const QString Id = "0f8fad5b-d9cb-469f-a165-70867728950e";
const QString Conversation = "6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2b";
const QString Signature = QString(64, 'a');
// The same instant as SignedText, in milliseconds. The two must change together, and with them the
// date in the credential inside signedUrl, or the expiry rows lose their meaning.
const qint64 SignedAt = 1765760400000; // 2025-12-15T01:00:00Z
const char SignedText[] = "20251215T010000Z";
// What two full parts leave of the file: 20000000 - 16777216 = 3222784 bytes.
const qint64 LastPart = 20000000 - 2 * 8388608;

// The client's own record of the upload, against which replies and tickets are compared. It has
// one MD5 entry per part; these are plain labels, since the tests only need them to be equal or
// different.
QJsonObject draft() {
	return {{"id", Id},
	        {"conversationId", Conversation},
	        {"file", QJsonObject{{"name", "a.pdf"},
	                             {"size", 20000000},
	                             {"mime", "application/pdf"},
	                             {"sha256", QString(64, 'f')},
	                             {"partMD5", QJsonArray{"md5-1", "md5-2", "md5-3"}}}}};
}

// The object is taken by value, so the caller's copy stays as it was and one base reply can serve
// many rows. An undefined value removes the key.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value) {
	if (value.isUndefined())
		object.remove(key);
	else
		object.insert(key, value);
	return object;
}

QJsonObject part(int number, qint64 size) {
	return {{"number", number}, {"size", size}};
}

// By default parts 1 and 3 are uploaded and 2 is not, so the valid case already covers a gap in
// the list.
QJsonObject statusReply(const QJsonArray &uploaded = {part(1, 8388608), part(3, LastPart)}) {
	return {{"version", 1},
	        {"id", Id},
	        {"conversationId", Conversation},
	        {"size", 20000000},
	        {"sha256", QString(64, 'f')},
	        {"partSize", 8388608},
	        {"partCount", 3},
	        {"uploaded", uploaded},
	        {"state", "uploading"}};
}

// The digest given goes only into the attachment; the outer sha256 stays that of the draft. A row
// can thus make the two disagree.
QJsonObject readyReply(const QString &sha256) {
	QJsonObject reply = with(statusReply(), "state", "ready");
	reply.insert(
	    "attachment",
	    QJsonObject{
	        {"id", Id}, {"name", "a.pdf"}, {"size", 20000000}, {"mime", "application/pdf"}, {"sha256", sha256}});
	return reply;
}

// A pre-signed URL; query items given as "key=value" replace or add, "key" alone removes.
QString signedUrl(const QString &authority, const QString &path, const QStringList &changes = {}) {
	QList<QPair<QString, QString>> items{{"partNumber", "2"},
	                                     {"uploadId", "up-1"},
	                                     {"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
	                                     {"X-Amz-Credential", "key/20251215/test-1/s3/aws4_request"},
	                                     {"X-Amz-Date", SignedText},
	                                     {"X-Amz-Expires", "600"},
	                                     {"X-Amz-SignedHeaders", "content-length;content-md5;host"},
	                                     {"X-Amz-Signature", Signature}};
	for (const QString &change : changes) {
		const QString key = change.section('=', 0, 0);
		// A leading plus means "add without removing". "X-Amz-Expires=601" drops the old item and
		// appends the new one, "X-Amz-Expires" only drops it, and "+X-Amz-Signature=..." keeps the
		// first and appends a second under the same name.
		if (!change.contains('=') || !change.startsWith('+'))
			items.erase(
			    std::remove_if(items.begin(), items.end(), [&key](const auto &item) { return item.first == key; }),
			    items.end());
		if (change.contains('=')) items.append({QString(key).remove('+'), change.section('=', 1)});
	}
	QUrlQuery query;
	query.setQueryItems(items);
	// The authority goes in as given, which lets rows add a port, user info or the bucket as a
	// subdomain.
	return "https://" + authority + path + '?' + query.toString(QUrl::FullyEncoded);
}

// The path ties an object to the service host, two numeric segments and the upload id. The bucket
// is not part of it; path-style rows put it in front.
QString objectPath(const QString &serviceHost = Service, const QString &id = Id, const QString &numbers = "42/7") {
	return "/orvelle-supervisor/v1/" + serviceHost + '/' + numbers + '/' + id;
}

// The MD5 stands both in the ticket and in its headers, and both follow the number. The address
// does not: signedUrl names part 2 unless told otherwise, so a valid ticket for another part has
// to change partNumber there as well.
QJsonObject ticketFor(const QString &url, int number = 2, qint64 size = 8388608) {
	return {{"number", number},
	        {"size", size},
	        {"md5", QString("md5-%1").arg(number)},
	        {"headers",
	         QJsonObject{{"Content-Length", QString::number(size)}, {"Content-MD5", QString("md5-%1").arg(number)}}},
	        {"url", url}};
}

// By default the link lasts 300000 ms, five minutes, from the signing time. An undefined expiry
// leaves the key out.
QJsonObject downloadReply(const QString &url, const QJsonValue &expiresAt = SignedAt + 300000) {
	QJsonObject reply{{"id", Id}, {"url", url}};
	if (!expiresAt.isUndefined()) reply.insert("expiresAt", expiresAt);
	return reply;
}
} // namespace

// The Assistant trusts an upload's status, its tickets and download links only when they match
// what the client made itself.
class OrvelleSupervisorMediaTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		QSettings settings;
		settings.setValue(Tovik7Endpoints::AssistantStoreHostKey, Store);
		settings.setValue(Tovik7Endpoints::AssistantBucketKey, Bucket);
	}
	// QSettings values outlive the object that wrote them, so the keys are removed for whatever
	// runs next.
	void cleanupTestCase() {
		QSettings settings;
		settings.remove(Tovik7Endpoints::AssistantStoreHostKey);
		settings.remove(Tovik7Endpoints::AssistantBucketKey);
	}

	void status_data() {
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<bool>("valid");
		QTest::newRow("uploading") << statusReply() << true;
		// JSON has one number type, so 3.0 counts as the whole number 3.
		QTest::newRow("part count 3.0") << with(statusReply(), "partCount", 3.0) << true;
		QTest::newRow("part count 4") << with(statusReply(), "partCount", 4) << false;
		QTest::newRow("part 2 twice") << statusReply({part(2, 8388608), part(2, 8388608)}) << false;
		// Part 3 has to be 3222784 bytes; the full part size is right only for parts 1 and 2.
		QTest::newRow("last part too long") << statusReply({part(3, 8388608)}) << false;
		QTest::newRow("part 4") << statusReply({part(4, 1)}) << false;
		QTest::newRow("uploaded not a list") << with(statusReply(), "uploaded", QJsonObject()) << false;
		QTest::newRow("unknown state") << with(statusReply(), "state", "Ready") << false;
		QTest::newRow("another upload") << with(statusReply(), "id", Conversation) << false;
		QTest::newRow("another size") << with(statusReply(), "size", 20000001) << false;
		QTest::newRow("ready") << readyReply(QString(64, 'f')) << true;
		QTest::newRow("ready, another digest") << readyReply(QString(64, 'e')) << false;
		// The same wrong digest that is refused in the state "ready" passes here, because the
		// attachment is compared only once the upload is ready.
		QTest::newRow("validating ignores the attachment")
		    << with(readyReply(QString(64, 'e')), "state", "validating") << true;
	}
	void status() {
		QFETCH(QJsonObject, reply);
		QFETCH(bool, valid);
		QCOMPARE(OrvelleSupervisorMedia::status(reply, draft()), valid);
	}

	void ticket_data() {
		QTest::addColumn<QJsonObject>("ticket");
		QTest::addColumn<int>("partNumber");
		QTest::addColumn<qint64>("now");
		QTest::addColumn<bool>("valid");
		const QString pathStyle = "/" + Bucket + objectPath();
		const QString virtualHost = Bucket + '.' + Store;
		// 599 seconds after signing, so an address valid for 600 has one second left. Rows refused
		// at this time are therefore not refused for being expired.
		const qint64 now = SignedAt + 599000;
		QTest::newRow("path style") << ticketFor(signedUrl(Store, pathStyle)) << 2 << now << true;
		QTest::newRow("virtual host") << ticketFor(signedUrl(virtualHost, objectPath())) << 2 << now << true;
		// The bucket must appear exactly once, in the host or in the path. This row has it in
		// neither, the next in both.
		QTest::newRow("path style without the bucket")
		    << ticketFor(signedUrl(Store, objectPath())) << 2 << now << false;
		QTest::newRow("virtual host with the bucket")
		    << ticketFor(signedUrl(virtualHost, pathStyle)) << 2 << now << false;
		// Refused even though 443 is the default port of https: the authority is compared as
		// written.
		QTest::newRow("port 443") << ticketFor(signedUrl(Store + ":443", pathStyle)) << 2 << now << false;
		QTest::newRow("fragment") << ticketFor(signedUrl(Store, pathStyle) + "#x") << 2 << now << false;
		QTest::newRow("user info") << ticketFor(signedUrl("u@" + Store, pathStyle)) << 2 << now << false;
		QTest::newRow("another upload") << ticketFor(signedUrl(Store, "/" + Bucket + objectPath(Service, Conversation)))
		                                << 2 << now << false;
		// The end is exclusive: at exactly 600 seconds the address no longer counts.
		QTest::newRow("signed 600 s ago") << ticketFor(signedUrl(Store, pathStyle)) << 2 << SignedAt + 600000 << false;
		// Still unexpired at 599 seconds, so it is the length itself that is refused: 600 is
		// accepted and 601 is not.
		QTest::newRow("expires 601") << ticketFor(signedUrl(Store, pathStyle, {"X-Amz-Expires=601"})) << 2 << now
		                             << false;
		QTest::newRow("expires 0") << ticketFor(signedUrl(Store, pathStyle, {"X-Amz-Expires=0"})) << 2 << now << false;
		QTest::newRow("no expiry") << ticketFor(signedUrl(Store, pathStyle, {"X-Amz-Expires"})) << 2 << now << false;
		// The signed headers are compared as a set, so their order is free, but the names must be
		// in lower case, as the next row shows.
		QTest::newRow("signed headers in another order")
		    << ticketFor(signedUrl(Store, pathStyle, {"X-Amz-SignedHeaders=host;content-md5;content-length"})) << 2
		    << now << true;
		QTest::newRow("Host capitalised")
		    << ticketFor(signedUrl(Store, pathStyle, {"X-Amz-SignedHeaders=content-length;content-md5;Host"})) << 2
		    << now << false;
		// Both copies carry the right value. A repeated item is refused all the same, since
		// readers of a query may differ in which copy they take.
		QTest::newRow("signature twice") << ticketFor(signedUrl(Store, pathStyle, {"+X-Amz-Signature=" + Signature}))
		                                 << 2 << now << false;
		QTest::newRow("another part number")
		    << ticketFor(signedUrl(Store, pathStyle, {"partNumber=3"})) << 2 << now << false;
		QTest::newRow("part 0") << ticketFor(signedUrl(Store, pathStyle), 0) << 0 << now << false;
		QTest::newRow("part 4") << ticketFor(signedUrl(Store, pathStyle), 4) << 4 << now << false;
		// Number, address and size all have to agree on part 3; the next row changes only the
		// size.
		QTest::newRow("last part") << ticketFor(signedUrl(Store, pathStyle, {"partNumber=3"}), 3, LastPart) << 3 << now
		                           << true;
		QTest::newRow("last part of full size")
		    << ticketFor(signedUrl(Store, pathStyle, {"partNumber=3"}), 3, 8388608) << 3 << now << false;
		// The two expected headers are still correct. The list must hold nothing else, or the
		// upload would send a header the client did not choose.
		QJsonObject threeHeaders = ticketFor(signedUrl(Store, pathStyle));
		threeHeaders.insert("headers", with(threeHeaders.value("headers").toObject(), "Authorization", "x"));
		QTest::newRow("a third header") << threeHeaders << 2 << now << false;
		// The digest of part 1 on a ticket for part 2, while the header still says md5-2.
		QTest::newRow("another digest") << with(ticketFor(signedUrl(Store, pathStyle)), "md5", "md5-1") << 2 << now
		                                << false;
	}
	// The part number asked for is passed apart from the ticket, so a ticket that is consistent in
	// itself but meant for another part can be told from the right one.
	void ticket() {
		QFETCH(QJsonObject, ticket);
		QFETCH(int, partNumber);
		QFETCH(qint64, now);
		QFETCH(bool, valid);
		QCOMPARE(OrvelleSupervisorMedia::ticket(ticket, draft(), partNumber, Service, now), valid);
	}

	void download_data() {
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<QString>("serviceHost");
		QTest::addColumn<bool>("valid");
		const QString pathStyle = "/" + Bucket + objectPath();
		const QString virtualHost = Bucket + '.' + Store;
		const QString good = signedUrl(Store, pathStyle);
		QTest::newRow("path style") << downloadReply(good) << Service << true;
		QTest::newRow("virtual host") << downloadReply(signedUrl(virtualHost, objectPath())) << Service << true;
		// The host in the path has to be the one passed in, and more than one web host is known.
		QTest::newRow("second web host") << downloadReply(
		                                        signedUrl(Store, "/" + Bucket + objectPath("crm.tovik7.example")))
		                                 << "crm.tovik7.example" << true;
		// Path and argument agree here, yet the link is refused: the host must also be one of the
		// accepted service hosts.
		QTest::newRow("another service host")
		    << downloadReply(signedUrl(Store, "/" + Bucket + objectPath("x.example"))) << "x.example" << false;
		// The expiry must lie after now and at most 610000 ms ahead, so 0 is refused, 610000
		// passes and 610001 does not.
		QTest::newRow("expires now") << downloadReply(good, SignedAt) << Service << false;
		QTest::newRow("expires in 610000 ms") << downloadReply(good, SignedAt + 610000) << Service << true;
		QTest::newRow("one ms more") << downloadReply(good, SignedAt + 610001) << Service << false;
		QTest::newRow("no expiry") << downloadReply(good, QJsonValue::Undefined) << Service << false;
		// The id is compared letter for letter, without folding case.
		QTest::newRow("id in upper case") << with(downloadReply(good), "id", Id.toUpper()) << Service << false;
		QTest::newRow("http") << downloadReply(QString(good).replace("https:", "http:")) << Service << false;
		QTest::newRow("port 443") << downloadReply(signedUrl(Store + ":443", pathStyle)) << Service << false;
		QTest::newRow("user info") << downloadReply(signedUrl("u@" + Store, pathStyle)) << Service << false;
		QTest::newRow("fragment") << downloadReply(good + "#f") << Service << false;
		// "&pad=" takes 5 units, so the filler brings the address to exactly 12001. The next row,
		// at 12000, passes, which also shows that an unknown query item is no reason to refuse.
		QTest::newRow("12001 units") << downloadReply(good + "&pad=" + QString(12001 - good.size() - 5, 'p')) << Service
		                             << false;
		QTest::newRow("12000 units") << downloadReply(good + "&pad=" + QString(12000 - good.size() - 5, 'p')) << Service
		                             << true;
		QTest::newRow("virtual host with the bucket")
		    << downloadReply(signedUrl(virtualHost, pathStyle)) << Service << false;
		QTest::newRow("endpoint without the bucket")
		    << downloadReply(signedUrl(Store, objectPath())) << Service << false;
		// The numeric segments must be positive and without leading zeros: 42/7 passes, 0/7 and
		// 42/01 do not.
		QTest::newRow("segment 0") << downloadReply(signedUrl(Store, "/" + Bucket + objectPath(Service, Id, "0/7")))
		                           << Service << false;
		QTest::newRow("segment 01") << downloadReply(signedUrl(Store, "/" + Bucket + objectPath(Service, Id, "42/01")))
		                            << Service << false;
		QTest::newRow("signature twice") << downloadReply(
		                                        signedUrl(Store, pathStyle, {"+X-Amz-Signature=" + Signature}))
		                                 << Service << false;
		// The signature must be exactly 64 hexadecimal digits in lower case; this row and the next
		// break one condition each.
		QTest::newRow("upper-case signature")
		    << downloadReply(signedUrl(Store, pathStyle, {"X-Amz-Signature=" + Signature.toUpper()})) << Service
		    << false;
		QTest::newRow("63 digits") << downloadReply(
		                                  signedUrl(Store, pathStyle, {"X-Amz-Signature=" + Signature.left(63)}))
		                           << Service << false;
		QTest::newRow("another algorithm")
		    << downloadReply(signedUrl(Store, pathStyle, {"X-Amz-Algorithm=AWS4-HMAC-SHA1"})) << Service << false;
	}
	void download() {
		QFETCH(QJsonObject, reply);
		QFETCH(QString, serviceHost);
		QFETCH(bool, valid);
		QCOMPARE(OrvelleSupervisorMedia::download(reply, Id, serviceHost, SignedAt), valid);
	}

	// The type is chosen by the last suffix, whatever its letter case. An empty result means the
	// name has no supported type.
	void mime_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("type");
		QTest::newRow("JPG") << "Photo.JPG"
		                     << "image/jpeg";
		QTest::newRow("mov") << "clip.mov"
		                     << "video/quicktime";
		QTest::newRow("heic") << "a.heic"
		                      << "image/heic";
		// Has no type here, although playable accepts a file with this suffix: the two functions
		// keep separate lists.
		QTest::newRow("m4v") << "clip.m4v"
		                     << "";
		QTest::newRow("no dot") << "README"
		                        << "";
		QTest::newRow("tar.gz") << "a.tar.gz"
		                        << "";
		QTest::newRow("gif") << "a.gif"
		                     << "";
	}
	void mime() {
		QFETCH(QString, name);
		QFETCH(QString, type);
		QCOMPARE(OrvelleSupervisorMedia::mime(name), type);
	}

	void playable_data() {
		QTest::addColumn<QString>("suffix");
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<bool>("isPlayable");
		// A playlist names addresses that a player would fetch by itself, which is why such text
		// must be refused under every media suffix.
		const QByteArray hls = "#EXTM3U\n#EXTINF:10,\nhttp://127.0.0.1:8080/admin\n#EXT-X-ENDLIST\n";
		// An ID3 tag of 20 bytes (its size in 7-bit bytes), then what follows it.
		const QByteArray tag = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + QByteArray(20, '\0');
		// Starts with the sync bits of an MPEG audio frame, which is how an MP3 without a tag
		// begins.
		const QByteArray frame("\xff\xfb\x90\x64", 4);
		// The literal is split because a hex escape takes every hex digit that follows, and the f
		// of "ftyp" is one. The length is given because the bytes contain zeros, at which a plain
		// string would end.
		QTest::newRow("mp4") << "mp4"
		                     << QByteArray("\0\0\0\x18"
		                                   "ftypisom",
		                                   12) +
		                            QByteArray(12, '\0')
		                     << true;
		// Older QuickTime files may have no "ftyp" box and start with another one, here "wide".
		QTest::newRow("old QuickTime") << "mov"
		                               << QByteArray("\0\0\0\x08"
		                                             "wide",
		                                             8) +
		                                      QByteArray(8, '\0')
		                               << true;
		QTest::newRow("m4a") << "m4a"
		                     << QByteArray("\0\0\0\x1c"
		                                   "ftypM4A ",
		                                   12)
		                     << true;
		QTest::newRow("webm") << "webm" << QByteArray("\x1a\x45\xdf\xa3\x9f\x42\x86\x81", 8) << true;
		QTest::newRow("wav") << "wav" << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << true;
		QTest::newRow("ogg") << "ogg" << QByteArray("OggS\0\x02", 6) << true;
		QTest::newRow("mp3") << "mp3" << frame << true;
		// The tag is 10 bytes of header and 20 of content, so the frame is looked for at offset
		// 30.
		QTest::newRow("mp3 after its tag") << "mp3" << tag + frame << true;
		QTest::newRow("m4v") << "m4v"
		                     << QByteArray("\0\0\0\x18"
		                                   "ftypM4V ",
		                                   12)
		                     << true;
		QTest::newRow("flac") << "flac" << QByteArray("fLaC\0\0\0\x22", 8) << true;
		QTest::newRow("aac") << "aac" << QByteArray("\xff\xf1\x50\x80", 4) << true;
		QTest::newRow("HLS playlist as flac") << "flac" << hls << false;
		QTest::newRow("HLS playlist as aac") << "aac" << hls << false;
		// MP3 and AAC frames both begin with sync bits. The layer bits in the second byte differ:
		// 0xfb has 01 and 0xf1 has 00, so the suffix and the frame must agree.
		QTest::newRow("an MP3 frame as aac") << "aac" << frame << false;
		QTest::newRow("HLS playlist as mp4") << "mp4" << hls << false;
		QTest::newRow("HLS playlist as mp3") << "mp3" << hls << false;
		// Skipping the tag is not enough; what follows it has to be a frame.
		QTest::newRow("HLS playlist after an ID3 tag") << "mp3" << tag + hls << false;
		// The header promises 20 bytes but only 6 follow, so the place of the first frame lies
		// beyond the end of the file.
		QTest::newRow("tag longer than the file") << "mp3" << tag.left(16) << false;
		QTest::newRow("DASH manifest as webm") << "webm" << QByteArray("<?xml version=\"1.0\"?><MPD>") << false;
		QTest::newRow("playlist as ogg") << "ogg" << QByteArray("[playlist]\nFile1=http://10.0.0.1/a\n") << false;
		// "RIFF" alone does not make a WAV file: "WAVE" has to stand at offset 8, after the four
		// size bytes.
		QTest::newRow("page as wav") << "wav" << QByteArray("RIFF<html>") << false;
		QTest::newRow("empty") << "mp4" << QByteArray() << false;
		// Valid MP4 bytes under a playlist suffix are refused, so the suffix must itself be a
		// known one.
		QTest::newRow("other suffix") << "m3u8"
		                              << QByteArray("\0\0\0\x18"
		                                            "ftypisom",
		                                            12)
		                              << false;
	}
	// A preview reaches the player only when it begins as its container.
	void playable() {
		QFETCH(QString, suffix);
		QFETCH(QByteArray, content);
		QFETCH(bool, isPlayable);
		QTemporaryDir dir;
		// The suffix in the file name selects the check, so it is part of the input. The folder
		// and the file are deleted when dir goes out of scope.
		QFile file(dir.filePath("preview." + suffix));
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(content);
		// Closing flushes the buffered bytes; playable opens the file by name and could otherwise
		// find it empty.
		file.close();
		QCOMPARE(OrvelleSupervisorMedia::playable(file.fileName()), isPlayable);
	}
};

ORVELLE_TEST(OrvelleSupervisorMediaTest)
#include "OrvelleSupervisorMediaTest.moc"
