// The utility singleton's contact functions: look-ups by address that follow the contact,
// avatars copied into the avatars folder, vCard files kept inside their folder, mail sharing,
// the contact page opened for an address and the codes of a verification dialog.
#include "DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/contact/FriendGui.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"

#include "FullDisk.h"
#include "WaitLimit.h"
#include <QDesktopServices>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>
#include <kestrova/address.h>
#include <kestrova/friend.h>

using namespace orvelle::test;

namespace {
using Answer = std::unique_ptr<VariantObject>;

// A main window with the two contact-page functions, recording each call.
class PageWindow {
public:
	// The window registers itself as the main one, so a test has to create it before calling the
	// function that looks for a window.
	PageWindow() {
		QQmlComponent component(&mEngine);
		component.setData(R"(
import QtQuick
Window {
	property string calls
	function displayContactPage(address) { calls += "contact " + address + "\n" }
	function displayCreateContactPage(name, address) { calls += "create [" + name + "] " + address + "\n" }
}
)",
		                  QUrl("qrc:/tests/PageWindow.qml"));
		mWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
		App::getInstance()->setMainWindow(mWindow.get());
	}
	// The application lets go of the pointer first; the members are destroyed only after this body
	// has run.
	~PageWindow() {
		App::getInstance()->setMainWindow(nullptr);
	}
	// Each record ends with a line break, so the split leaves an empty last part that has to be
	// skipped.
	QStringList calls() const {
		return mWindow->property("calls").toString().split('\n', Qt::SkipEmptyParts);
	}

private:
	// Declared before the window so that it is destroyed after it: the QML object must not outlive
	// its engine.
	QQmlEngine mEngine;
	std::unique_ptr<QQuickWindow> mWindow;
};

// Takes over the mailto scheme for as long as it lives, so no mail program is started. Qt calls
// the handler by its name, so open has to remain a slot.
class MailCatcher : public QObject {
	Q_OBJECT
public:
	MailCatcher() {
		QDesktopServices::setUrlHandler("mailto", this, "open");
	}
	~MailCatcher() override {
		QDesktopServices::unsetUrlHandler("mailto");
	}
	QList<QUrl> urls;
public slots:
	void open(const QUrl &url) {
		urls << url;
	}
};
} // namespace

class UtilsContactsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QTemporaryDir mFiles;

	// For checks that something did not happen: there is no condition to wait for, so the core
	// thread gets several rounds in which a late answer could still arrive.
	void settle() {
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	// The format is fixed and not taken from the suffix, so the name may carry any suffix, such as
	// the upper-case one below.
	QString png(const QString &name) {
		const QString path = mFiles.filePath(name);
		QImage image(4, 4, QImage::Format_RGB32);
		image.fill(Qt::red);
		image.save(path, "PNG");
		return path;
	}

private slots:
	// Qt Test runs this before each data row too, so no row sees the contacts or the state of
	// another.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	// Runs after a failed check as well, so the started flag does not leak into the next test.
	void cleanup() {
		App::getInstance()->setCoreStarted(false);
		mFixture.reset();
	}

	// One picture copied twice must give two files, so that replacing or removing one avatar
	// cannot touch the other. The suffix keeps its case.
	void avatarsAreCopied() {
		const QString source = png("face.PNG");
		const QString first = Utils::createAvatar(QUrl::fromLocalFile(source));
		const QString second = Utils::createAvatar(QUrl::fromLocalFile(source));
		QVERIFY(first.startsWith("image://avatar/"));
		QVERIFY(first.endsWith(".PNG"));
		QVERIFY(first != second);
		for (const QString &uri : {first, second}) {
			const QString stored = Paths::getAvatarsDirPath() + uri.mid(QString("image://avatar/").size());
			QVERIFY(QFile::exists(stored));
			// The copies lie in the avatars folder and not in the temporary one, so they have to
			// be removed by hand.
			QFile::remove(stored);
		}
	}

	// An empty warning means that none is demanded. An empty address stands for a file the test
	// writes itself, as its path, and so the length in the warning, is known only at run time.
	// "/nonexistent/a.png" has 18 characters.
	void avatarFailures_data() {
		QTest::addColumn<QUrl>("url");
		QTest::addColumn<QString>("warning");
		QTest::newRow("not a local file") << QUrl("https://example.org/a.png") << QString();
		// The file the user chose is told by its length, never by its name.
		QTest::newRow("missing file") << QUrl::fromLocalFile("/nonexistent/a.png")
		                              << "[Utils] Avatar not found at a text of 18 characters";
		// The suffix promises a picture but the content is words, so the suffix alone must not be
		// enough.
		QTest::newRow("a text file") << QUrl()
		                             << "[Utils] Avatar extension not supported by QImageReader for a text of %1 "
		                                "characters";
	}
	void avatarFailures() {
		QFETCH(QUrl, url);
		QFETCH(QString, warning);
		if (url.isEmpty()) {
			const QString path = mFiles.filePath("notes.png");
			QFile file(path);
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write("plain words, no picture");
			file.close();
			url = QUrl::fromLocalFile(path);
			warning = warning.arg(path.size());
		}
		// ignoreMessage does more than silence the line: the test fails if the warning does not
		// come.
		if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
		QCOMPARE(Utils::createAvatar(url), QString());
	}

	// Separators and control characters turn into underscores and leading dots go: "../x" becomes
	// ".._x" and then "_x". A name with nothing left still gets a file, ".vcf". In the long row
	// each letter takes two bytes in UTF-8, so 125 of them and the suffix make 254 bytes, while
	// 126 would make 256.
	void vCardFiles_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("file");
		QTest::newRow("plain name") << "AnnSmith"
		                            << "AnnSmith.vcf";
		QTest::newRow("name with dots") << "ann.smith"
		                                << "ann.smith.vcf";
		// A slash is part of a contact's name, never a folder.
		QTest::newRow("slash in the name") << "AC/DC"
		                                   << "AC_DC.vcf";
		QTest::newRow("parent folder") << "../x"
		                               << "_x.vcf";
		QTest::newRow("back slash") << "a\\b"
		                            << "a_b.vcf";
		QTest::newRow("dot dot") << ".."
		                         << ".vcf";
		QTest::newRow("dot") << "."
		                     << ".vcf";
		// A contact without given and family names was refused its card.
		QTest::newRow("empty") << ""
		                       << ".vcf";
		QTest::newRow("line break") << "New\nline"
		                            << "New_line.vcf";
		// Only the escape character and the direction override are replaced; the harmless "[31m"
		// behind the first one stays.
		QTest::newRow("escape and override")
		    << QString("Ann\x1b[31m") + QChar(0x202E) + "fdp.exe" << QString("Ann_[31m_fdp.exe.vcf");
		// The file system's limit is 255 bytes: a long name is cut, not refused.
		QTest::newRow("long name") << QString(300, QChar(0x00E9)) << QString(125, QChar(0x00E9)) + ".vcf";
	}
	void vCardFiles() {
		QFETCH(QString, name);
		QFETCH(QString, file);
		const QString folder = Paths::getVCardsPath();
		const QString path = Utils::createVCardFile(name, "BEGIN:VCARD\nFN:Ann Smith – é\nEND:VCARD\n");
		QCOMPARE(path, folder + file);
		// Looks one level above the folder, where "../x" would have landed had it been taken as a
		// path.
		QVERIFY(!QFile::exists(QDir(folder).absoluteFilePath("../x.vcf")));
		// A second card of the same name is a second file: the first one, the user's, stays whole.
		const QString second = Utils::createVCardFile(name, "BEGIN:VCARD\nEND:VCARD\n");
		QVERIFY(!second.isEmpty());
		QVERIFY(second != path);
		QCOMPARE(QFileInfo(second).absolutePath(), QFileInfo(path).absolutePath());
		QVERIFY(second.endsWith(".vcf"));
		// Read only after the second card was written, so an overwritten first card would be
		// noticed.
		QFile first(path);
		QVERIFY(first.open(QIODevice::ReadOnly));
		QCOMPARE(QString::fromUtf8(first.readAll()), "BEGIN:VCARD\nFN:Ann Smith – é\nEND:VCARD\n");
		QFile written(second);
		QVERIFY(written.open(QIODevice::ReadOnly));
		QCOMPARE(written.readAll(), QByteArray("BEGIN:VCARD\nEND:VCARD\n"));
		// Several rows expect the same ".vcf". A card left behind would take that name and the
		// next row would get another one.
		first.remove();
		written.remove();
	}

	// A card that could not be written whole is no card: the share says it failed, and nothing
	// half written stays in the folder.
	void aFullDiskFailsTheCard() {
		// Hidden files are listed too, so a leftover under a hidden name counts as well.
		const QDir folder(Paths::getVCardsPath());
		const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
		// Starts with a value that is not empty, so the comparison below proves that the call
		// returned an empty path.
		QString path = "unset";
		{
			// Lives for this one call only and is gone before the folder is listed and compared.
			const FullDisk full(64);
			path = Utils::createVCardFile("FullDisk", "BEGIN:VCARD\nNOTE:" + QString(4000, 'x') + "\nEND:VCARD\n");
		}
		QCOMPARE(path, QString());
		QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), before);
	}

	// Left unencoded, the ampersand would cut the subject short, and "&to=" in the body would
	// begin a second recipient field. So exactly one "to" is expected, and it is empty.
	void shareByEmailEncodesItsFields() {
		MailCatcher catcher;
		Utils::shareByEmail("Card of Ann & Bob", "line 1\nbody=x&to=evil@example.org", "/tmp/a.vcf");
		QCOMPARE(catcher.urls.size(), 1);
		const QUrlQuery query(catcher.urls.first());
		QCOMPARE(query.queryItemValue("to", QUrl::FullyDecoded), QString());
		QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), "Card of Ann & Bob");
		QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), "line 1\nbody=x&to=evil@example.org");
		QCOMPARE(query.allQueryItemValues("to").size(), 1);
	}

	// Two characters out of 26 letters and 10 digits give 36 * 36 = 1296 different codes, the most
	// a list without repeats can hold.
	void securityLetters_data() {
		QTest::addColumn<int>("size");
		QTest::addColumn<int>("index");
		QTest::addColumn<QString>("code");
		QTest::addColumn<int>("expected");
		QTest::newRow("four, code at 2") << 4 << 2 << "C9" << 4;
		QTest::newRow("none") << 0 << 0 << "C9" << 0;
		// With no place for the correct code the list is still filled, with three others.
		QTest::newRow("index outside") << 3 << 5 << "C9" << 3;
		QTest::newRow("every code") << 1296 << 0 << "C9" << 1296;
		QTest::newRow("more than can be drawn") << 1297 << 0 << "C9" << 0;
		// The correct code has no place in the list and may not be drawn either, which leaves 1295
		// codes for 1296 places. The lower-case "c9" of the next row can never be drawn, so there
		// all 1296 are free.
		QTest::newRow("every code but the correct one outside") << 1296 << -1 << "C9" << 0;
		QTest::newRow("every code, correct one not drawable") << 1296 << -1 << "c9" << 1296;
	}
	void securityLetters() {
		QFETCH(int, size);
		QFETCH(int, index);
		QFETCH(QString, code);
		QFETCH(int, expected);
		const QStringList codes = Utils::generateSecurityLettersArray(size, index, code);
		QCOMPARE(codes.size(), expected);
		QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
		static const QRegularExpression drawn("^[A-Z0-9]{2}$");
		for (int i = 0; i < codes.size(); ++i) {
			if (i == index)
				QCOMPARE(codes.at(i), code);
			else {
				QVERIFY2(drawn.match(codes.at(i)).hasMatch(), qPrintable(codes.at(i)));
				// With an index outside the list this runs for each entry, and so proves that the
				// correct code appears nowhere.
				QVERIFY(codes.at(i) != code);
			}
		}
	}

	void lookUpsFollowTheContact() {
		mFixture->start();
		App::getInstance()->setCoreStarted(true);
		const auto core = mFixture->core();
		const QString address = "sip:dee@example.org";
		// The look-ups answer later through an object that the caller owns, hence the unique
		// pointers.
		Answer avatar(Utils::findAvatarByAddress(address));
		Answer contact(Utils::findFriendByAddress(address));
		Answer level(Utils::getFriendAddressSecurityLevel(address));
		QVERIFY(avatar && contact && level);
		QSignalSpy avatarChanged(avatar.get(), &VariantObject::valueChanged);
		settle();
		// Without a contact the avatar is an empty string and not an invalid value, unlike the two
		// other answers, and no change is signalled.
		QCOMPARE(avatar->getValue(), QVariant(QString("")));
		QCOMPARE(avatarChanged.count(), 0);
		QVERIFY(!contact->getValue().isValid());
		QVERIFY(!level->getValue().isValid());

		runInCoreThread([&] {
			auto dee = core->createFriend();
			dee->setName("Dee");
			dee->setAddress(kestrova::Address::parse(address.toStdString()));
			dee->setPhoto("image://avatar/dee.png");
			// The contact joins the list before the signal goes out, so a look-up started by the
			// signal can find it.
			ToolModel::getAppFriendList()->addFriend(dee);
			emit CoreModel::getInstance()->friendCreated(dee);
		});
		QTRY_COMPARE_WITH_TIMEOUT(avatar->getValue(), QVariant(QString("image://avatar/dee.png")), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(contact->getValue().isValid(), waitLimit(5000));
		// The value carries a bare pointer, and the test takes over the object to delete it at the
		// end.
		const std::unique_ptr<QObject> handle(contact->getValue().value<QObject *>());
		auto *gui = qobject_cast<FriendGui *>(handle.get());
		QVERIFY(gui);
		QCOMPARE(gui->getCoreRaw()->getDefaultAddress(), address);
		// Security levels are computed once.
		settle();
		QVERIFY(!level->getValue().isValid());
	}

	void openContactAtAddress_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("call");
		QTest::newRow("known contact") << "sip:dee@example.org"
		                               << "contact sip:dee@example.org";
		QTest::newRow("unknown address") << "sip:eve@example.org"
		                                 << "create [] sip:eve@example.org";
	}
	void openContactAtAddress() {
		QFETCH(QString, address);
		QFETCH(QString, call);
		mFixture->start();
		const auto core = mFixture->core();
		runInCoreThread([&] {
			auto dee = core->createFriend();
			dee->setAddress(kestrova::Address::parse("sip:dee@example.org"));
			ToolModel::getAppFriendList()->addFriend(dee);
		});
		PageWindow window;
		Utils::openContactAtAddress(address);
		// The whole list is compared, so a second call or one to the other page would fail too.
		// The brackets in a "create" record show that the name is passed empty.
		QTRY_COMPARE_WITH_TIMEOUT(window.calls(), QStringList{call}, waitLimit(5000));
	}
};

ORVELLE_TEST(UtilsContactsTest)
#include "UtilsContactsTest.moc"
