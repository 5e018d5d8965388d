// A contact's avatar in the program's own engine: its photo comes from the card's own data or
// from the server of the address book the card is kept in, and any other address named by a
// card is never fetched, the avatar showing the initials.
#include "FakeCarddavServer.h"
#include "PlainPng.h"
#include "StartupSupport.h"
#include "WaitLimit.h"

#include "core/contact/FriendCore.h"
#include "core/contact/FriendGui.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <kestrova/friend.h>

using namespace orvelle::test;

namespace {
// The paths the server was asked for with GET, in order.
QStringList fetched(const FakeCarddavServer &server) {
	QStringList paths;
	for (const FakeRequest &request : server.requests("GET"))
		paths << request.path + (request.query.isEmpty() ? QString() : '?' + request.query.toString());
	return paths;
}
} // namespace

class ContactAvatarTest : public QObject {
	Q_OBJECT
	FakeCarddavServer mServer;
	QList<QObject *> mAvatars;
	int mRows = 0;

	// A contact named name with that photo, of the CardDAV book at the server when inBook (else of
	// no book), shown by an avatar of the program's engine in its main window.
	QQuickItem *avatar(const QString &name, const QString &photo, bool inBook) {
		QSharedPointer<FriendCore> contact;
		runInCoreThread([&] {
			const auto core = CoreModel::getInstance()->getCore();
			auto person = core->createFriend();
			person->createVcard(name.toStdString());
			person->setName(name.toStdString());
			person->setPhoto(photo.toStdString());
			if (inBook) {
				auto book = core->createFriendList();
				book->setType(kestrova::FriendList::Type::CardDAV);
				book->setUri(mServer.url().toStdString());
				book->enableDatabaseStorage(false);
				book->addFriend(person);
			}
			contact = FriendCore::create(person, true, 0);
		});
		QQmlComponent component(app()->getEngine());
		component.setData("import Kestrova\nAvatar { width: 60; height: 60 }",
		                  QUrl("qrc:/tests/ContactPhotoAvatar.qml"));
		auto *item = qobject_cast<QQuickItem *>(
		    component.createWithInitialProperties({{"contact", QVariant::fromValue(new FriendGui(contact))}}));
		if (!item) qWarning().noquote() << component.errorString();
		if (item) item->setParentItem(app()->getMainWindow()->contentItem());
		mAvatars << item;
		return item;
	}
	static QQuickItem *shown(QQuickItem *avatar, const char *view) {
		for (QQuickItem *item : avatar->findChildren<QQuickItem *>(view))
			if (item->isVisible()) return item;
		return nullptr;
	}

private slots:
	void initTestCase() {
		startProgram();
		mServer.putCard("carl.png", plainPng());
	}
	void cleanup() {
		qDeleteAll(mAvatars);
		mAvatars.clear();
	}

	// Regression: a photo at any address was fetched as soon as an avatar showed the contact (the
	// main page's lists at sign-in), so that a card chose which host the desktop contacted.
	void aPhotoComesFromTheCardOrItsBookOnly_data() {
		QTest::addColumn<QString>("photo"); // %1: the book's server, %2: another host on the same port
		QTest::addColumn<bool>("inBook");
		QTest::addColumn<bool>("picture"); // fetched from the book or shown, else the initials
		QTest::newRow("no book, a web address") << "%1/avatar.png?who=Nina" << false << false;
		QTest::newRow("the book's server") << "%1/dav/book/carl.png" << true << true;
		QTest::newRow("a book's card, another host") << "%2/avatar.png?who=Bob" << true << false;
		QTest::newRow("a book's card, another scheme") << "https://127.0.0.1:%3/avatar.png?who=Eve" << true << false;
		QTest::newRow("a book's card, its server with a password")
		    << "http://eve:secret@127.0.0.1:%3/avatar.png?who=Eve" << true << false;
		QTest::newRow("a book's card, a local file") << "file:///etc/hostname" << true << false;
		QTest::newRow("the card's own data")
		    << "data:image/png;base64," + QString::fromLatin1(plainPng().toBase64()) << false << true;
	}
	void aPhotoComesFromTheCardOrItsBookOnly() {
		QFETCH(QString, photo);
		QFETCH(bool, inBook);
		QFETCH(bool, picture);
		const QUrl book(mServer.url());
		const QString origin = "http://127.0.0.1:" + QString::number(book.port());
		photo.replace("%1", origin)
		    .replace("%2", "http://localhost:" + QString::number(book.port()))
		    .replace("%3", QString::number(book.port()));
		const QStringList before = fetched(mServer);

		QQuickItem *item = avatar("Nina Carl", photo, inBook);
		QVERIFY(item);
		if (picture && inBook) {
			// Asked of the book's own server.
			QTRY_VERIFY_WITH_TIMEOUT(fetched(mServer).mid(before.size()).contains("/dav/book/carl.png"),
			                         waitLimit(5000));
			return;
		}
		if (picture) {
			QTRY_VERIFY_WITH_TIMEOUT(shown(item, "pictureView"), waitLimit(5000));
			QQuickItem *image = shown(item, "pictureView")->findChild<QQuickItem *>("picture");
			QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, waitLimit(5000));
		} else {
			QTRY_VERIFY_WITH_TIMEOUT(shown(item, "initialsView"), waitLimit(5000));
			QVERIFY(item->findChildren<QQuickItem *>("pictureView").isEmpty());
		}
		// A photo of the book fetched after it reaches the server: what the avatar would have asked
		// for came first, had it asked.
		const QString control = "/dav/book/carl.png?row=" + QString::number(++mRows);
		QVERIFY(avatar("Control", origin + control, true));
		QTRY_VERIFY_WITH_TIMEOUT(fetched(mServer).mid(before.size()).contains(control), waitLimit(5000));
		QCOMPARE(fetched(mServer).mid(before.size()), QStringList{control});
	}
};

ORVELLE_TEST(ContactAvatarTest)
#include "ContactAvatarTest.moc"
