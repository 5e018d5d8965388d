// Debian's Radicale on 127.0.0.1 for the CardDAV interop test: a temporary configuration with an
// htpasswd file of one user, storage in a temporary folder, and one address book made with an
// extended MKCOL. Started on a free port by the constructor, stopped by the destructor. Without the
// binary, available() is false and why() says so.
#pragma once

#include "LoopbackPort.h"

#include "WaitLimit.h"
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace platform_test {

// Runs a temporary CardDAV server for the lifetime of one object. The constructor works in
// sequence: it writes the users and config files, launches the process, polls the port until it
// accepts, then creates the address book over HTTP. A step that fails stores its reason in mWhy
// and ends the sequence, and available() takes an empty mWhy for success. Check it before using
// url(), which returns an address even when nothing listens there.
class RadicaleServer {
public:
	static constexpr const char *User = "ann";
	static constexpr const char *Password = "radicale-secret";
	static constexpr const char *Realm = "Orvelle books";

	RadicaleServer() {
		const QString radicale = QStandardPaths::findExecutable("radicale");
		if (radicale.isEmpty()) {
			mWhy = "radicale is not installed (scripts/install-deps.sh installs it)";
			return;
		}
		mPort = freeLoopbackPort();
		write("users", QByteArray(User) + ":" + Password + "\n");
		// The first arg() puts the port in %1; the three-value call then fills %2 to %4 in one
		// pass, so a percent sign in a temporary path is not taken for a placeholder. With
		// owner_only, ann can create collections only below /ann/, which is where url() points.
		write("config", QString("[server]\nhosts = 127.0.0.1:%1\n"
		                        "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\nhtpasswd_encryption = plain\n"
		                        "realm = %3\n"
		                        "[rights]\ntype = owner_only\n"
		                        "[storage]\nfilesystem_folder = %4\n"
		                        "[web]\ntype = none\n"
		                        "[logging]\nlevel = warning\n")
		                    .arg(mPort)
		                    .arg(mDir.filePath("users"), Realm, mDir.filePath("collections"))
		                    .toUtf8());
		mProcess.setProcessChannelMode(QProcess::MergedChannels);
		mProcess.start(radicale, {"--config", mDir.filePath("config")});
		if (!mProcess.waitForStarted(orvelle::test::waitLimit(10000))) {
			mWhy = "radicale did not start";
			return;
		}
		// Python starts slowly on a loaded machine.
		for (QDeadlineTimer deadline(orvelle::test::waitLimit(60000));
		     !deadline.hasExpired() && !acceptsOnLoopback(mPort);)
			QTest::qWait(50);
		if (!acceptsOnLoopback(mPort)) {
			mWhy = "radicale does not answer: " + QString::fromLocal8Bit(mProcess.readAll());
			return;
		}
		const int status = makeAddressBook();
		// 201 is HTTP Created, the success answer to MKCOL. When no HTTP answer came at all the
		// status is 0, and the reason ends in (0).
		if (status != 201) mWhy = QString("radicale refused the address book (%1)").arg(status);
	}
	~RadicaleServer() {
		// True after an early return of the constructor, and also when the server has already
		// exited.
		if (mProcess.state() == QProcess::NotRunning) return;
		mProcess.terminate();
		if (!mProcess.waitForFinished(orvelle::test::waitLimit(5000))) mProcess.kill();
		mProcess.waitForFinished(orvelle::test::waitLimit(5000));
	}

	bool available() const {
		return mWhy.isEmpty();
	}
	QString why() const {
		return mWhy;
	}
	QString url() const {
		return QString("http://127.0.0.1:%1/%2/contacts/").arg(mPort).arg(User);
	}

private:
	void write(const QString &name, const QByteArray &content) {
		QFile file(mDir.filePath(name));
		if (file.open(QIODevice::WriteOnly)) file.write(content);
	}
	int makeAddressBook() {
		QNetworkAccessManager manager;
		QNetworkRequest request{QUrl(url())};
		request.setRawHeader("Authorization", "Basic " + (QByteArray(User) + ":" + Password).toBase64());
		request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
		QNetworkReply *reply = manager.sendCustomRequest(
		    request, "MKCOL",
		    "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:mkcol xmlns:d=\"DAV:\" "
		    "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop><d:resourcetype><d:collection/>"
		    "<c:addressbook/></d:resourcetype><d:displayname>Contacts</d:displayname></d:prop></d:set></d:mkcol>");
		QEventLoop loop;
		QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
		// The reply advances only while an event loop runs. One that has already finished will not
		// emit finished() again, so entering the loop then would never end.
		if (!reply->isFinished()) loop.exec();
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		delete reply;
		return status;
	}

	// Declared before mProcess and so destroyed after it: the folder outlives the server that
	// stores its collections there.
	QTemporaryDir mDir;
	QProcess mProcess;
	quint16 mPort = 0;
	QString mWhy;
};

} // namespace platform_test
