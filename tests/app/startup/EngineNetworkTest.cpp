// What the program's own QML engine fetches from the network: a teammate's photo or the about
// picture is loaded from the service's hosts, and from any other host it is never asked for, the
// page showing the initials or no picture. The fake service stands for every host: while it
// lives each connection of the process to a host that is not local ends in it, so that a request
// the engine sent would be answered with a picture.
#include "FakeTovik7Server.h"
#include "PlainPng.h"
#include "StartupSupport.h"
#include "WaitLimit.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <memory>

using namespace orvelle::test;

namespace {
enum ImageStatus { Ready = 1, Error = 3 };

// The hosts the fake service was asked for, by tunnel or request, without their ports.
QStringList hostsAsked(const FakeTovik7Server &server) {
	QStringList hosts;
	for (const QString &tunnel : server.tunnels())
		hosts << tunnel.section(':', 0, 0);
	for (const FakeRequest &request : server.requests())
		hosts << request.host;
	hosts.removeDuplicates();
	return hosts;
}
} // namespace

class EngineNetworkTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	QList<QObject *> mShown;
	int mControls = 0;

	// A page item of the program's engine in its main window: a teammate's row ("member") whose
	// record names the photo at url, or the help page ("about") whose about picture is at url.
	QQuickItem *show(const QString &page, const QString &url) {
		QQmlComponent component(app()->getEngine());
		QVariantMap properties;
		if (page == "member") {
			component.setData("import Kestrova\nTovik7TeamMember { width: 280 }",
			                  QUrl("qrc:/tests/EngineNetworkMember.qml"));
			properties.insert("member",
			                  QVariantMap{{"id", "7"}, {"name", "Nina Carl"}, {"presence", "online"}, {"avatar", url}});
		} else {
			component.setData("import Kestrova\nHelpPage { width: 900; height: 700 }",
			                  QUrl("qrc:/tests/EngineNetworkHelp.qml"));
			properties.insert("aboutPictureUrl", url);
		}
		auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
		if (!item) {
			qWarning().noquote() << component.errorString();
			return nullptr;
		}
		item->setParentItem(app()->getMainWindow()->contentItem());
		mShown << item;
		return item;
	}
	static QQuickItem *picture(QQuickItem *page) {
		for (const char *name : {"tovik7MemberAvatar", "aboutPicture"})
			if (auto *image = page->findChild<QQuickItem *>(name)) return image;
		return nullptr;
	}

private slots:
	void initTestCase() {
		startProgram();
	}
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mServer->on("GET", "/*", FakeReply::raw(200, plainPng(), "image/png"));
	}
	void cleanup() {
		qDeleteAll(mShown);
		mShown.clear();
		mServer.reset();
	}

	// Regression: the engine's network was the plain one, so that a teammate's record or a
	// provisioned about picture chose a host the program fetched from, unasked.
	void picturesComeFromTheServiceOnly_data() {
		QTest::addColumn<QString>("page");
		QTest::addColumn<QString>("url");
		QTest::addColumn<bool>("shown");
		QTest::newRow("a teammate's photo on the service's host")
		    << "member"
		    << "https://app.tovik7.example/demo/avatars/7.png" << true;
		QTest::newRow("a teammate's photo on another host")
		    << "member"
		    << "https://photos.elsewhere.example/u/7.png?who=Nina" << false;
		QTest::newRow("a teammate's photo on the service's host, another port")
		    << "member"
		    << "https://app.tovik7.example:8443/demo/avatars/7.png" << false;
		QTest::newRow("the about picture on the service's domain") << "about"
		                                                           << "https://tovik7.example/brand/about.png" << true;
		QTest::newRow("the about picture on another host") << "about"
		                                                   << "https://brand.elsewhere.example/about.png" << false;
	}
	void picturesComeFromTheServiceOnly() {
		QFETCH(QString, page);
		QFETCH(QString, url);
		QFETCH(bool, shown);
		QQuickItem *item = show(page, url);
		QVERIFY(item);
		QQuickItem *image = picture(item);
		QVERIFY(image);
		const QUrl address(url);
		if (shown) {
			QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), int(Ready), waitLimit(5000));
			QVERIFY(image->isVisible());
			QCOMPARE(mServer->requests("GET", address.path()).size(), 1);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), int(Error), waitLimit(5000));
		QVERIFY(!image->isVisible());
		if (page == "member") QVERIFY(item->findChild<QQuickItem *>("tovik7MemberInitials")->isVisible());
		// A picture of the service asked for after the refused one reaches the fake: had the
		// refused one been sent, it would have come first.
		QQuickItem *control = picture(
		    show("member", "https://app.tovik7.example/demo/avatars/control.png?row=" + QString::number(++mControls)));
		QTRY_COMPARE_WITH_TIMEOUT(control->property("status").toInt(), int(Ready), waitLimit(5000));
		QCOMPARE(hostsAsked(*mServer), QStringList{"app.tovik7.example"});
		QCOMPARE(mServer->requests().size(), 1);
	}

	// What a page's script would fetch goes through the same engine network: refused unsent
	// outside the service's hosts.
	void theEnginesOwnRequestsComeFromTheServiceOnly() {
		QNetworkAccessManager *network = app()->getEngine()->networkAccessManager();
		QVERIFY(network);
		const std::unique_ptr<QNetworkReply> refused(
		    network->get(QNetworkRequest(QUrl("https://photos.elsewhere.example/u/7.png"))));
		QSignalSpy refusedEnded(refused.get(), &QNetworkReply::finished);
		QTRY_COMPARE_WITH_TIMEOUT(refusedEnded.count(), 1, waitLimit(5000));
		QCOMPARE(refused->error(), QNetworkReply::ContentAccessDenied);
		QVERIFY(refused->readAll().isEmpty());

		const std::unique_ptr<QNetworkReply> allowed(
		    network->get(QNetworkRequest(QUrl("https://app.tovik7.example/demo/avatars/7.png"))));
		QSignalSpy allowedEnded(allowed.get(), &QNetworkReply::finished);
		QTRY_COMPARE_WITH_TIMEOUT(allowedEnded.count(), 1, waitLimit(5000));
		QCOMPARE(allowed->error(), QNetworkReply::NoError);
		QCOMPARE(allowed->readAll(), plainPng());
		QCOMPARE(hostsAsked(*mServer), QStringList{"app.tovik7.example"});
	}
};

ORVELLE_TEST(EngineNetworkTest)
#include "EngineNetworkTest.moc"
