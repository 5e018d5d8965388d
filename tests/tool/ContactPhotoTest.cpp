// Which photo of a card the avatar shows: the card's own picture data, a picture of the program's
// avatars folder, or an address on the server of the card's address book; nothing else.
#include "TestRegistry.h"

#include "tool/providers/ContactPhoto.h"

#include <QtTest>

// Feeds pairs of photo address and book address to ContactPhoto::shown and checks what comes back.
// Qt Test runs shownPhotos once for each row of shownPhotos_data, so a new case is one more row.
// The last column says whether the photo is accepted; a refused one has to come back as an empty
// string.
class ContactPhotoTest : public QObject {
	Q_OBJECT
private slots:
	void shownPhotos_data() {
		QTest::addColumn<QString>("photo");
		QTest::addColumn<QString>("book");
		QTest::addColumn<bool>("shown");
		const QString book = "https://dav.example.org/books/ann/";
		QTest::newRow("the card's own picture") << "data:image/jpeg;base64,/9j/4AAQ" << QString() << true;
		QTest::newRow("the card's own picture, in capitals") << "DATA:image/png;base64,iVBO" << book << true;
		QTest::newRow("data that is no picture") << "data:text/html,<b>x</b>" << QString() << false;
		QTest::newRow("the avatars folder") << "image://avatar/f3a1.png" << QString() << true;
		QTest::newRow("another picture provider") << "image://screen/0" << QString() << false;
		QTest::newRow("the book's server") << "https://dav.example.org/photos/ann.jpg" << book << true;
		// 443 is the default port of https and host names ignore case, so this is the book's
		// server though the text differs. Comparing the addresses as plain strings would refuse
		// it.
		QTest::newRow("the book's server, its port written, in capitals")
		    << "https://DAV.example.org:443/photos/ann.jpg" << book << true;
		QTest::newRow("the book's host, another port") << "https://dav.example.org:8443/ann.jpg" << book << false;
		QTest::newRow("the book's host, plain http") << "http://dav.example.org/ann.jpg" << book << false;
		QTest::newRow("the book's server, a user") << "https://ann@dav.example.org/ann.jpg" << book << false;
		QTest::newRow("another host") << "https://photos.example/p.jpg" << book << false;
		QTest::newRow("a web address, no book") << "http://127.0.0.1:47124/avatar.png?who=Nina" << QString() << false;
		QTest::newRow("a local file") << "file:///home/ann/ann.jpg" << book << false;
		QTest::newRow("a bare path") << "/home/ann/ann.jpg" << QString() << false;
		QTest::newRow("a relative address") << "ann.jpg" << book << false;
		QTest::newRow("nothing") << QString() << book << false;
	}
	void shownPhotos() {
		QFETCH(QString, photo);
		QFETCH(QString, book);
		QFETCH(bool, shown);
		// An accepted address is compared with the row's own text, so capitals and a written port
		// must come back unchanged, not normalized.
		QCOMPARE(ContactPhoto::shown(photo, book), shown ? photo : QString());
	}
};

ORVELLE_TEST(ContactPhotoTest)
#include "ContactPhotoTest.moc"
