// The object store that holds message attachments, and the messaging API's pre-signed upload
// that points into it. "POST <messaging API>/upload" (chat token as bearer, else 401; a file
// described by "name", "ext", "type" and "size", else 400; another method 405) answers a
// "putUrl" and a "getUrl" on Host; a PUT to the first stores the body (a PUT the upload did not
// sign answers 403), a GET of the second serves it. Objects are named in upload order ("o1", "o2", …).
#pragma once

#include "FakeChatServer.h"

#include <QHash>
#include <QSet>

namespace orvelle::test {

class FakeObjectStore {
public:
	static constexpr char Host[] = "bucket.s3.test-1.tovik7-storage.example";

	FakeObjectStore(FakeTovik7Server &server, FakeChatServer &chat);

	// Stored bodies by object name.
	QHash<QString, QByteArray> objects;
	// The PUT's status (a redirect, a failure).
	FakeReply putReply = FakeReply::raw(200, {});

	// "https://<Host>/get/<object>/<file name>?ffName=…&ffExt=…&ffType=…&ffSize=…".
	static QString getUrl(const QString &object, const QJsonObject &request);

private:
	int mSerial = 0;
	// The objects the upload signed a PUT for.
	QSet<QString> mIssued;
};

} // namespace orvelle::test
