// The object store that holds the Assistant's attachments. It signs the tickets the fake
// Assistant hands out for "parts": pre-signed PUT URLs of the upload's object
// "orvelle-supervisor/v1/<service host>/<tenant>/<user>/<upload id>", in path style on Host
// ("/<Bucket>/…") or in virtual-host style on "<Bucket>.<Host>", signed on the store's clock for
// 600 s with the part's Content-Length and Content-MD5. A PUT must carry a signature the store
// made for that method and those two header values, still valid, and a body that matches them;
// the store then records the part and tells the Assistant, whose verification compares the
// assembled object with the file "start" described. A GET, of an attachment the test put in the
// store or of an upload's object, must carry a signature the store made for a GET of it, as the
// download links it signs for the Assistant's "download" action do. The Assistant's attachments
// are not the messaging attachments of FakeObjectStore.
#pragma once

#include "FakeAssistant.h"

#include <deque>

namespace orvelle::test {

class FakeAssistantStore {
public:
	static constexpr char Host[] = "s3.test-1.tovik7-storage.example";
	static constexpr char Bucket[] = "orvelle-test";

	// Points the client's store host and bucket (the platform settings of this process) at this
	// store, unless pointClient is false (a program of its own gets them from its test build:
	// ORVELLE_TEST_ASSISTANT_STORE "<Host> <Bucket>"); the destructor removes them again.
	FakeAssistantStore(FakeTovik7Server &server, FakeAssistant &assistant, bool pointClient = true);
	~FakeAssistantStore();

	// Tickets on "<Bucket>.<Host>" instead of path style.
	bool virtualHost = false;
	// The signing time, ms since the epoch (the current time while empty).
	std::function<qint64()> clock;
	// The next PUTs get these replies (a 403, a redirect…) and store nothing.
	std::deque<FakeReply> putReplies;

	struct Part {
		QString host;
		int number = 0;
		HeaderList headers;
		QByteArray body;
	};
	// The parts stored, in order.
	QList<Part> parts;
	// The upload's object: its latest parts joined in order.
	QByteArray object(const QString &id) const;
	// A part the store holds already (a resumed upload's, which a test scripts before the client
	// starts it).
	void holdPart(const QString &id, int number, const QByteArray &bytes);
	// A stored attachment that "download" links to, served with this Content-Type.
	void serve(const QString &id, const QByteArray &bytes, const QByteArray &type = "application/octet-stream");
	// The next GETs get these replies (a redirect, an error…) instead.
	std::deque<FakeReply> getReplies;

private:
	// The store's clock: the test's, or the system's.
	qint64 now() const;
	QString objectUrl(const QString &id) const;
	// The object's URL signed for method, with the query items and the signed headers' values.
	QString signedUrl(const QByteArray &method, const QString &id, QList<QPair<QString, QString>> items,
	                  const QHash<QByteArray, QByteArray> &headers) const;
	QJsonObject ticket(const QString &id, const FakeUpload &upload, int number) const;
	QJsonObject downloadLink(const QString &id) const;
	FakeReply put(const FakeRequest &request);
	FakeReply get(const FakeRequest &request);

	FakeAssistant &mAssistant;
	bool mPointsClient = true;
	QHash<QString, QMap<int, QByteArray>> mObjects;
	QHash<QString, QPair<QByteArray, QByteArray>> mServed; // id → bytes, type
};

} // namespace orvelle::test
