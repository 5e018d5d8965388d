#include "OrdinaryUser.h"
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <unistd.h>

namespace {
using platform_test::readFile;
using platform_test::writeFile;

// A user's file with a blank line after each section, as the program writes it: one read and
// written back unchanged comes out byte for byte.
const QByteArray AccountsWithABrokenHeader = "# my notes\n"
                                             "[proxy_0]\n"
                                             "reg_identity=sip:work@example.org\n"
                                             "reg_sendregister=0\n"
                                             "\n"
                                             "[proxy_1\n"
                                             "reg_identity=sip:home@example.net\n"
                                             "reg_sendregister=0\n"
                                             "[sound]\n"
                                             "playback_dev_id=MyHeadset\n"
                                             "\n";

using Entries = QList<QStringList>; // section, key, value read ("<none>": absent)

// The values config reads for entries, and the ones they expect.
QStringList valuesRead(const kestrova::Config &config, const Entries &entries) {
	QStringList values;
	for (const QStringList &entry : entries)
		values << QString::fromStdString(config.getString(entry[0].toStdString(), entry[1].toStdString(), "<none>"));
	return values;
}
QStringList valuesExpected(const Entries &entries) {
	QStringList values;
	for (const QStringList &entry : entries)
		values << entry[2];
	return values;
}

// What stands in a configuration file's place.
enum class Place { Absent, Empty, File, OwnerOnly, LinkToAFile, Folder, LinkToNothing, NotReadable };
} // namespace
Q_DECLARE_METATYPE(Place)

class ConfigTest : public QObject {
	Q_OBJECT
private slots:
	void readsTypedValuesOverFactory() {
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc"), factory = dir.filePath("factory");
		writeFile(rc, "# comment\n[ui]\nrc_version=7\nstandard_chat_enabled=1\nstandard_chat_enabled/readonly=0\n"
		              "ratio = 0.75 \nname=Alice = A\n[sound]\ndisable_ringing=true\n");
		writeFile(factory, "[ui]\nrc_version=3\nfrom_factory=42\n[proxy_default_values]\nreg_expires=3600\n");
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), factory.toStdString());

		QCOMPARE(config->getInt("ui", "rc_version", 0), 7); // the user file wins
		QCOMPARE(config->getInt("ui", "from_factory", 0), 42);
		QCOMPARE(config->getInt("ui", "missing", -1), -1);
		QCOMPARE(config->getInt("ui", "standard_chat_enabled/readonly", 5), 0);
		QVERIFY(config->hasEntry("ui", "standard_chat_enabled/readonly"));
		QCOMPARE(config->getFloat("ui", "ratio", 0), 0.75f);
		QCOMPARE(config->getString("ui", "name", ""), std::string("Alice = A"));
		QVERIFY(config->getBool("sound", "disable_ringing", false));
		QCOMPARE(config->getInt("ui", "name", 9), 9); // not a number
		QCOMPARE(config->getSectionsNamesList(), (std::list<std::string>{"ui", "sound", "proxy_default_values"}));
		QCOMPARE(config->getKeysNamesList("ui").size(), size_t(6));

		// Cleaning a user entry lets the factory value show through again.
		config->cleanEntry("ui", "rc_version");
		QCOMPARE(config->getInt("ui", "rc_version", 0), 3);
	}

	void writesKeepSectionOrderAndSyncOnlyOnRequest() {
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, "[b]\nx=1\n[a]\ny=2\n");
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		config->setInt("a", "z", 3);
		config->setString("c", "path/with/slash", "line\nbreak");
		config->setFloat("c", "gain", 0.5f);
		config->cleanSection("b");
		QCOMPARE(readFile(rc), QByteArray("[b]\nx=1\n[a]\ny=2\n")); // memory only until sync
		QVERIFY(config->isDirty());
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), QByteArray("[a]\ny=2\nz=3\n\n[c]\npath/with/slash=line break\ngain=0.5\n\n"));
		QCOMPARE(QFile::permissions(rc) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

		auto reread = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(reread->getString("c", "path/with/slash", ""), std::string("line break"));
		QCOMPARE(reread->getSectionsNamesList(), (std::list<std::string>{"a", "c"}));
	}

	void syncFailureIsReported() {
		QTemporaryDir dir;
		auto config = kestrova::Config::newWithFactory(dir.filePath("kestrovarc").toStdString(), "");
		config->setInt("ui", "x", 1);
		config->simulateSyncFailure(true);
		QCOMPARE(config->sync(), -1);
		QVERIFY(config->isDirty());
		config->simulateSyncFailure(false);
		QCOMPARE(config->sync(), 0);

		auto unwritable = kestrova::Config::newWithFactory(dir.filePath("missing/dir/kestrovarc").toStdString(), "");
		unwritable->setInt("ui", "x", 1);
		QCOMPARE(unwritable->sync(), -1);
	}

	void xmlMerge() {
		QTemporaryDir dir;
		const QString xml = dir.filePath("remote.xml");
		writeFile(xml, "<?xml version=\"1.0\"?><config><section name=\"sip\"><entry name=\"expires\">600</entry>"
		               "</section><section name=\"ui\"><entry name=\"theme\"> blue </entry></section></config>");
		auto config = kestrova::Config::newEmpty();
		config->setInt("sip", "expires", 3600);
		QCOMPARE(config->loadFromXmlFile(xml.toStdString()), 0);
		QCOMPARE(config->getInt("sip", "expires", 0), 600);
		QCOMPARE(config->getString("ui", "theme", ""), std::string("blue"));

		writeFile(xml, "<config><section name=\"sip\"><entry name=\"expires\">1</entry>");
		QCOMPARE(config->loadFromXmlFile(xml.toStdString()), -1);
		QCOMPARE(config->getInt("sip", "expires", 0), 600); // nothing merged from a broken file
		QCOMPARE(config->loadFromXmlFile(dir.filePath("none.xml").toStdString()), -1);

		QCOMPARE(config->loadFromXmlString("<config><section name=\"sip\"><entry name=\"expires\">30</entry>"
		                                   "</section></config>"),
		         0);
		QCOMPARE(config->getInt("sip", "expires", 0), 30);
		QCOMPARE(config->loadFromXmlString("[sip]\nexpires=1\n"), -1); // not XML
		QCOMPARE(config->getInt("sip", "expires", 0), 30);
	}

	// Regression: a header without its "]" went unnoticed and the lines after it wrote over the
	// section before; a line without "=" was dropped, and so was every comment, at the next write.
	void aLineTheReaderCannotReadChangesNothingAndIsKept_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<Entries>("entries");
		QTest::newRow("a header without its ]") << AccountsWithABrokenHeader
		                                        << Entries{{"proxy_0", "reg_identity", "sip:work@example.org"},
		                                                   {"proxy_1", "reg_identity", "<none>"},
		                                                   {"sound", "playback_dev_id", "MyHeadset"}};
		QTest::newRow("a header naming no section")
		    << QByteArray("[ui]\nx=1\n\n[]\nx=3\n[a\tb]\nx=4\n[sound]\ny=3\n\n")
		    << Entries{{"ui", "x", "1"}, {"", "x", "<none>"}, {"a\tb", "x", "<none>"}, {"sound", "y", "3"}};
		QTest::newRow("a line without =")
		    << QByteArray("[proxy_1]\nreg_identity sip:home@example.net\nreg_sendregister=0\n\n")
		    << Entries{{"proxy_1", "reg_identity", "<none>"}, {"proxy_1", "reg_sendregister", "0"}};
		QTest::newRow("entries before any section")
		    << QByteArray("x=1\n; a note\n[ui]\ny=2\n\n") << Entries{{"ui", "x", "<none>"}, {"ui", "y", "2"}};
		QTest::newRow("comments everywhere") << QByteArray("#a\n[ui]\n# b\nx=1\n;c\n\n# d\n[sound]\ny=2\n\n#e\n")
		                                     << Entries{{"ui", "x", "1"}, {"sound", "y", "2"}};
	}
	void aLineTheReaderCannotReadChangesNothingAndIsKept() {
		QFETCH(QByteArray, file);
		QFETCH(Entries, entries);
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, file);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(valuesRead(*config, entries), valuesExpected(entries));
		config->setInt("ui", "rc_version", 7);
		QCOMPARE(config->sync(), 0);
		auto reread = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(reread->getInt("ui", "rc_version", 0), 7);
		QCOMPARE(valuesRead(*reread, entries), valuesExpected(entries));
		// Every line is still there, in its order; the new entry went into its section.
		QByteArrayList written = readFile(rc).split('\n');
		written.removeAll("rc_version=7");
		const bool hadUi = file.startsWith("[ui]") || file.contains("\n[ui]");
		if (!hadUi) written.removeAll("[ui]"), written.removeLast();
		QCOMPARE(written.join('\n'), file);
	}

	// Every file an earlier version read reads as it did, and is written back as it stood.
	// Regression: a header with a comment after it started no section, and a key given twice took
	// its first value where the user had appended the one meant.
	void readsAsEveryEarlierVersionRead_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<Entries>("entries");
		QTest::newRow("a comment after a header")
		    << QByteArray("[sip] # my settings\nmedia_encryption=srtp\n\n[proxy_0] ; work account\n"
		                  "reg_identity=sip:work@example.org\n\n")
		    << Entries{{"sip", "media_encryption", "srtp"}, {"proxy_0", "reg_identity", "sip:work@example.org"}};
		QTest::newRow("a second ] after a header") << QByteArray("[proxy_0]]\nreg_identity=sip:work@example.org\n\n")
		                                           << Entries{{"proxy_0", "reg_identity", "sip:work@example.org"}};
		QTest::newRow("words after a header")
		    << QByteArray("[ui]\nx=1\n\n[proxy_1] home\nx=2\n\n") << Entries{{"ui", "x", "1"}, {"proxy_1", "x", "2"}};
		QTest::newRow("a key given twice") << QByteArray("[sip]\nmedia_encryption=none\nmedia_encryption=srtp\n\n")
		                                   << Entries{{"sip", "media_encryption", "srtp"}};
		QTest::newRow("a key given twice, padded")
		    << QByteArray("[sound]\nplayback_dev_id=Speaker\n\tplayback_dev_id = MyHeadset \n\n")
		    << Entries{{"sound", "playback_dev_id", "MyHeadset"}};
		QTest::newRow("padded headers and entries") << QByteArray("  [ sip ]  \n\t media_encryption = srtp \n\n")
		                                            << Entries{{"sip", "media_encryption", "srtp"}};
		QTest::newRow("a bracket inside a header") << QByteArray("[a[b]\nx=2\n\n") << Entries{{"a[b", "x", "2"}};
		QTest::newRow("brackets in a key and a value")
		    << QByteArray("[ui]\nx]=1\ny=[a] # b\n\n") << Entries{{"ui", "x]", "1"}, {"ui", "y", "[a] # b"}};
		QTest::newRow("= in a value") << QByteArray("[ui]\nname=Alice = A\n\n") << Entries{{"ui", "name", "Alice = A"}};
		QTest::newRow("an empty value") << QByteArray("[ui]\nx=\n\n") << Entries{{"ui", "x", ""}};
		QTest::newRow("lines it never read")
		    << QByteArray("x=1\n; a note\n[sip]\nbroken line\n=2\nmedia_encryption=srtp\n\n")
		    << Entries{{"sip", "x", "<none>"}, {"sip", "media_encryption", "srtp"}};
		QTest::newRow("CRLF line ends") << QByteArray("[sip]\r\nmedia_encryption=srtp\r\n\r\n[ui]\r\nx=1\r\n\r\n")
		                                << Entries{{"sip", "media_encryption", "srtp"}, {"ui", "x", "1"}};
	}
	void readsAsEveryEarlierVersionRead() {
		QFETCH(QByteArray, file);
		QFETCH(Entries, entries);
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, file);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(valuesRead(*config, entries), valuesExpected(entries));
		QCOMPARE(config->getUnreadHeadersNames(), std::list<std::string>());
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), file);
		QCOMPARE(valuesRead(*kestrova::Config::newWithFactory(rc.toStdString(), ""), entries), valuesExpected(entries));
	}

	// A changed value is the one read back, where the user gave the key twice.
	void aKeyGivenTwiceChangesWhereItIsRead() {
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, "[sip]\nmedia_encryption=none\nmedia_encryption=srtp\n\n");
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		config->setString("sip", "media_encryption", "zrtp");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), QByteArray("[sip]\nmedia_encryption=none\nmedia_encryption=zrtp\n\n"));
		QCOMPARE(kestrova::Config::newWithFactory(rc.toStdString(), "")->getString("sip", "media_encryption", ""),
		         std::string("zrtp"));
		// Cleaned, neither value is left to be read.
		config->cleanEntry("sip", "media_encryption");
		QVERIFY(!config->hasEntry("sip", "media_encryption"));
		QCOMPARE(config->sync(), 0);
		QVERIFY(!kestrova::Config::newWithFactory(rc.toStdString(), "")->hasEntry("sip", "media_encryption"));
	}

	// Two sections of one name: the first is read and the later one kept unread, both written
	// back as they stood; a change goes into the first, and renaming or cleaning the name takes the
	// first alone. Regressions: with two [proxy_0] sections neither account was read; cleaning the
	// name dropped the later one, which the program never read, and renaming it renamed the later
	// one too.
	void theFirstOfTwoSectionsOfOneNameIsRead() {
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		const QByteArray work =
		    "[proxy_0] ; work\nreg_identity=sip:work@example.org\nreg_proxy=<sip:work.example.org>\n";
		const QByteArray sound = "\n[sound]\nplayback_dev_id=MyHeadset\n\n";
		const QByteArray home = "[proxy_0]\nreg_identity=sip:home@example.net\nreg_sendregister=0\n\n";
		writeFile(rc, work + sound + home);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(config->getString("proxy_0", "reg_identity", ""), std::string("sip:work@example.org"));
		QCOMPARE(config->getString("proxy_0", "reg_sendregister", "<none>"), std::string("<none>"));
		QCOMPARE(config->getKeysNamesList("proxy_0"), (std::list<std::string>{"reg_identity", "reg_proxy"}));
		QCOMPARE(config->getSectionsNamesList(), (std::list<std::string>{"proxy_0", "sound"}));
		// Read, but not whole: what is made from it elsewhere waits.
		QCOMPARE(config->getUnreadSectionsNames(), std::list<std::string>{"proxy_0"});
		QCOMPARE(config->getUnreadHeadersNames(), std::list<std::string>());

		config->setString("proxy_0", "reg_expires", "600");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), work + "reg_expires=600\n" + sound + home);

		// The later one stays unread as written, behind a bare header of its name.
		config->renameSection("proxy_0", "proxy_1");
		QCOMPARE(config->sync(), 0);
		const QByteArray renamed = QByteArray(work).replace("[proxy_0]", "[proxy_1]") + "reg_expires=600\n";
		const QByteArray rest = sound.mid(1) + home;
		QCOMPARE(readFile(rc), renamed + "\n[proxy_0]\n\n" + rest);
		auto reread = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(reread->getString("proxy_1", "reg_identity", ""), std::string("sip:work@example.org"));
		QVERIFY(!reread->hasEntry("proxy_0", "reg_identity"));
		QCOMPARE(reread->getUnreadSectionsNames(), std::list<std::string>{"proxy_0"});

		// What is set under the name next goes under that header; cleaning the name takes it, the
		// header staying while the later one does.
		config->setString("proxy_0", "reg_identity", "sip:club@example.com");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), renamed + "\n[proxy_0]\nreg_identity=sip:club@example.com\n\n" + rest);
		config->cleanSection("proxy_0");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), renamed + "\n[proxy_0]\n\n" + rest);
	}

	// Renaming a section into a name another section is read under (an account renumbered into the
	// place of one removed) replaces that one alone: the lines of it the reader could not read stay
	// behind it, and every other section, a later one of either name too, stays byte for byte; the
	// renamed one moves only where a section of its new name would come before it. Regression: every
	// section of the new name went, among them one the program never read.
	void aRenamingTakesOnlyTheSectionsItNames_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<QByteArray>("renamed");
		const QByteArray alice = "[proxy_0] ; alice\nreg_identity=sip:alice@example.org\n\n";
		const QByteArray bob = "[proxy_1] # bob\nreg_identity = sip:bob@example.org\n\n";
		const QByteArray bobRenamed = QByteArray(bob).replace("[proxy_1]", "[proxy_0]");
		const QByteArray carol = "[proxy_0]\n# carol's\nreg_identity=sip:carol@example.org\n"
		                         "reg_proxy=<sip:carol.example.org>\n\n";
		const QByteArray dave = "[proxy_1]\nreg_identity=sip:dave@example.org\n\n";
		const QByteArray sound = "[sound]\nplayback_dev_id=MyHeadset\n\n";
		QTest::newRow("no other section of either name") << alice + sound + bob << sound + bobRenamed;
		QTest::newRow("a later section of the new name") << alice + bob + carol + sound << bobRenamed + carol + sound;
		QTest::newRow("a later section of the new name, before the renamed one")
		    << alice + carol + sound + bob << bobRenamed + carol + sound;
		QTest::newRow("a later section of the old name")
		    << alice + bob + sound + dave << bobRenamed + "[proxy_1]\n\n" + sound + dave;
		QTest::newRow("a line the reader could not read in the one replaced")
		    << "[proxy_0]\nreg_identity=sip:alice@example.org\nbroken line\n\n" + bob + sound
		    << bobRenamed + "[proxy_0]\nbroken line\n" + sound;
		QTest::newRow("none of the new name") << bob + sound << bobRenamed + sound;
	}
	void aRenamingTakesOnlyTheSectionsItNames() {
		QFETCH(QByteArray, file);
		QFETCH(QByteArray, renamed);
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, file);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		config->renameSection("proxy_1", "proxy_0");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), renamed);
		auto reread = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(reread->getString("proxy_0", "reg_identity", ""), std::string("sip:bob@example.org"));
		QVERIFY(!reread->hasEntry("proxy_1", "reg_identity"));
	}

	// Each line end ends a line, and the file is written back with its own, its byte-order mark
	// kept. Regression: a file with carriage returns alone read as one line, and no account showed.
	void everyLineEndEndsALine_data() {
		QTest::addColumn<QByteArray>("lineEnd");
		QTest::addColumn<bool>("mark");
		QTest::newRow("carriage returns alone") << QByteArray("\r") << false;
		QTest::newRow("carriage returns and line feeds") << QByteArray("\r\n") << false;
		QTest::newRow("line feeds") << QByteArray("\n") << false;
		QTest::newRow("a byte-order mark, carriage returns alone") << QByteArray("\r") << true;
	}
	void everyLineEndEndsALine() {
		QFETCH(QByteArray, lineEnd);
		QFETCH(bool, mark);
		const auto inForm = [&](QByteArray text) {
			return (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.replace("\n", lineEnd);
		};
		const QByteArray text = "# my notes\n[sip] # mine\nmedia_encryption=srtp\n\n[proxy_0]\n"
		                        "reg_identity=sip:work@example.org\n\n";
		const Entries entries{{"sip", "media_encryption", "srtp"}, {"proxy_0", "reg_identity", "sip:work@example.org"}};
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, inForm(text));
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(valuesRead(*config, entries), valuesExpected(entries));
		config->setString("sound", "playback_dev_id", "MyHeadset");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), inForm(text + "[sound]\nplayback_dev_id=MyHeadset\n\n"));
		QCOMPARE(valuesRead(*kestrova::Config::newWithFactory(rc.toStdString(), ""), entries), valuesExpected(entries));
	}

	// A file that cannot be read is kept as it is, and what changes is held in memory; the others
	// are read and written as before. Regression: one the user could not read was taken as empty,
	// and the next write put the program's few lines in the place of the accounts.
	void aFileThatCannotBeReadIsNeverWritten_data() {
		QTest::addColumn<Place>("place");
		QTest::addColumn<bool>("read");
		QTest::newRow("absent") << Place::Absent << true;
		QTest::newRow("empty") << Place::Empty << true;
		QTest::newRow("a file") << Place::File << true;
		QTest::newRow("a file only its owner reads") << Place::OwnerOnly << true;
		QTest::newRow("a link to a file") << Place::LinkToAFile << true;
		QTest::newRow("a folder") << Place::Folder << false;
		QTest::newRow("a link to nothing") << Place::LinkToNothing << false;
		QTest::newRow("a file its owner may not read") << Place::NotReadable << false;
	}
	void aFileThatCannotBeReadIsNeverWritten() {
		QFETCH(Place, place);
		QFETCH(bool, read);
		// As an ordinary user, for whom a file's mode bites: the super-user, as whom the suite runs
		// in CI, reads any file.
		const orvelle::test::OrdinaryUser ordinary;
		const orvelle::test::OrdinaryUser::As as(ordinary);
		const QString rc = ordinary.filePath("kestrovarc"), target = ordinary.filePath("dotfiles/kestrovarc");
		const QByteArray user = "# mine\n[proxy_0]\nreg_identity=sip:work@example.org\n\n";
		QDir().mkpath(ordinary.filePath("dotfiles"));
		switch (place) {
		case Place::Absent:
			break;
		case Place::Empty:
			writeFile(rc, {});
			break;
		case Place::File:
			writeFile(rc, user);
			break;
		case Place::OwnerOnly:
		case Place::NotReadable:
			writeFile(rc, user);
			QFile::setPermissions(rc, place == Place::OwnerOnly ? QFile::ReadOwner | QFile::WriteOwner
			                                                    : QFile::Permissions(QFile::WriteOwner));
			break;
		case Place::LinkToAFile:
			writeFile(target, user);
			QVERIFY(QFile::link(target, rc));
			break;
		case Place::Folder:
			QVERIFY(QDir().mkpath(rc));
			break;
		case Place::LinkToNothing:
			QVERIFY(QFile::link(target, rc));
			break;
		}
		const QFileInfo before(rc);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(config->wasRead(), read);
		const bool held = place == Place::File || place == Place::OwnerOnly || place == Place::LinkToAFile;
		QCOMPARE(config->getString("proxy_0", "reg_identity", "<none>"),
		         std::string(held ? "sip:work@example.org" : "<none>"));
		config->setString("sound", "playback_dev_id", "MyHeadset");
		QCOMPARE(config->getString("sound", "playback_dev_id", ""), std::string("MyHeadset"));
		QCOMPARE(config->sync(), read ? 0 : -1);
		QCOMPARE(config->isDirty(), !read);

		const QFileInfo after(rc);
		QCOMPARE(after.isDir(), before.isDir());
		QCOMPARE(after.isSymLink(), before.isSymLink());
		if (!read) {
			QCOMPARE(after.permissions(), before.permissions());
			QCOMPARE(QFile::exists(target), false);
			if (place == Place::NotReadable) {
				QFile::setPermissions(rc, QFile::ReadOwner | QFile::WriteOwner);
				QCOMPARE(readFile(rc), user);
			}
			return;
		}
		const QByteArray written = readFile(rc);
		QVERIFY2(written.endsWith("[sound]\nplayback_dev_id=MyHeadset\n\n"), written.constData());
		QCOMPARE(written.startsWith(user), held);
		if (place == Place::LinkToAFile) QCOMPARE(readFile(target), written);
	}

	// An editor's byte-order mark before the first header hid the first section: its account was
	// not seen, and the next account added took its number.
	void aByteOrderMarkHidesNoSection() {
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		const QByteArray file =
		    "[proxy_0]\r\nreg_identity=sip:work@example.org\r\n\n[sound]\nplayback_dev_id=MyHeadset\n\n";
		writeFile(rc, "\xEF\xBB\xBF" + file);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(config->getString("proxy_0", "reg_identity", "<none>"), std::string("sip:work@example.org"));
		config->setString("sound", "ringer_dev_id", "Speaker");
		QCOMPARE(config->sync(), 0);
		auto reread = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(reread->getString("proxy_0", "reg_identity", "<none>"), std::string("sip:work@example.org"));
		QCOMPARE(reread->getString("sound", "ringer_dev_id", "<none>"), std::string("Speaker"));
	}

	void aWriteBackKeepsTheFileAsItStood() {
		QTemporaryDir dir;
		const QString rc = dir.filePath("kestrovarc");
		writeFile(rc, AccountsWithABrokenHeader);
		auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		QCOMPARE(config->getSectionsNamesList(), (std::list<std::string>{"proxy_0", "sound"}));
		QCOMPARE(config->getUnreadSectionsNames(), std::list<std::string>{"proxy_1"});
		config->setString("proxy_0", "reg_proxy", "<sip:work.example.org>");
		config->setString("proxy_2", "reg_identity", "sip:club@example.com");
		QCOMPARE(config->sync(), 0);
		// The new entry after the last of its section, the new section at the end, the rest as it stood.
		const QByteArray work = "reg_sendregister=0\n";
		QByteArray expected = AccountsWithABrokenHeader;
		expected.insert(expected.indexOf(work) + work.size(), "reg_proxy=<sip:work.example.org>\n");
		QCOMPARE(readFile(rc), expected + "[proxy_2]\nreg_identity=sip:club@example.com\n\n");
		// Cleaning a section leaves the lines that were not read.
		config->cleanSection("proxy_0");
		config->cleanSection("proxy_1");
		QCOMPARE(config->sync(), 0);
		QVERIFY(readFile(rc).startsWith("# my notes\n[proxy_1\nreg_identity=sip:home@example.net\n"));
		writeFile(rc, "[ui]\n# a note\nx=1\nx =2\nbroken line\n\n[sound]\ny=1\n\n");
		config = kestrova::Config::newWithFactory(rc.toStdString(), "");
		config->cleanSection("ui");
		config->cleanSection("sound");
		QCOMPARE(config->sync(), 0);
		QCOMPARE(readFile(rc), QByteArray("[ui]\nbroken line\n"));
	}

	// A name has one form, the one the file reader reads back: a padded name is that entry, and
	// one the file could not hold as it was given is refused, by every setter and by the merge.
	// Regression: "command_line " was kept as another entry, which read back as "command_line".
	void aNameHasTheFormTheReaderReadsBack_data() {
		QTest::addColumn<QString>("section");
		QTest::addColumn<QString>("key");
		QTest::addColumn<QString>("readSection"); // empty: refused
		QTest::addColumn<QString>("readKey");
		QTest::newRow("as it is") << "ui"
		                          << "command_line"
		                          << "ui"
		                          << "command_line";
		QTest::newRow("key padded") << "ui"
		                            << "command_line "
		                            << "ui"
		                            << "command_line";
		QTest::newRow("section padded") << " ui "
		                                << "command_line"
		                                << "ui"
		                                << "command_line";
		QTest::newRow("tabs") << "\tui"
		                      << "\tcommand_line\t"
		                      << "ui"
		                      << "command_line";
		QTest::newRow("a line break after") << "ui\n"
		                                    << "command_line\r\n"
		                                    << "ui"
		                                    << "command_line";
		QTest::newRow("read-only form padded") << "ui"
		                                       << " command_line/readonly"
		                                       << "ui"
		                                       << "command_line/readonly";
		QTest::newRow("another letter case") << "UI"
		                                     << "Command_Line"
		                                     << "UI"
		                                     << "Command_Line";
		QTest::newRow("a line break inside") << "ui"
		                                     << "x\n[ui]\ncommand_line"
		                                     << ""
		                                     << "";
		QTest::newRow("a carriage return inside") << "ui"
		                                          << "x\r[ui]\rcommand_line"
		                                          << ""
		                                          << "";
		QTest::newRow("a line break in the section") << "misc]\n[ui"
		                                             << "command_line"
		                                             << ""
		                                             << "";
		QTest::newRow("= in the key") << "ui"
		                              << "command_line=touch FLAG\ndisable_command_line"
		                              << ""
		                              << "";
		QTest::newRow("[ in the key") << "ui"
		                              << "[ui]command_line"
		                              << ""
		                              << "";
		// In a header it reads back as it stands; a section per identity may hold one.
		QTest::newRow("= in the section") << "ui_sip:ann@example.org;x=y"
		                                  << "notifications_allowed"
		                                  << "ui_sip:ann@example.org;x=y"
		                                  << "notifications_allowed";
		QTest::newRow("] in the section") << "ui]"
		                                  << "command_line"
		                                  << ""
		                                  << "";
		QTest::newRow("a tab inside") << "ui"
		                              << "command\tline"
		                              << ""
		                              << "";
		QTest::newRow("another control character") << "ui"
		                                           << "\vcommand_line"
		                                           << ""
		                                           << "";
		QTest::newRow("a comment's start") << "ui"
		                                   << "#command_line"
		                                   << ""
		                                   << "";
		QTest::newRow("blank") << "ui"
		                       << " \t"
		                       << ""
		                       << "";
	}
	void aNameHasTheFormTheReaderReadsBack() {
		QFETCH(QString, section);
		QFETCH(QString, key);
		QFETCH(QString, readSection);
		QFETCH(QString, readKey);
		const std::string value = "touch FLAG";
		const QByteArray user = "[ui]\ncommand_line=true $1\n\n";
		const auto xmlName = [](const QString &name) {
			return name.toHtmlEscaped()
			    .replace('\n', "&#10;")
			    .replace('\r', "&#13;")
			    .replace('\t', "&#9;")
			    .replace('\v', "&#11;");
		};
		const QString xml = QString("<config><section name=\"%1\"><entry name=\"%2\">touch FLAG</entry></section>"
		                            "</config>")
		                        .arg(xmlName(section), xmlName(key));
		const std::function<void(kestrova::Config &)> writes[] = {
		    [&](kestrova::Config &c) { c.setString(section.toStdString(), key.toStdString(), value); },
		    // XML has no form for that character: the whole document is refused.
		    [&](kestrova::Config &c) {
			    QCOMPARE(c.loadFromXmlString(xml.toStdString()), (section + key).contains('\v') ? -1 : 0);
		    },
		};
		for (const auto &write : writes) {
			QTemporaryDir dir;
			const QString rc = dir.filePath("kestrovarc");
			writeFile(rc, user);
			auto config = kestrova::Config::newWithFactory(rc.toStdString(), "");
			write(*config);
			if (readSection.isEmpty()) {
				QCOMPARE(config->getWriteCount(), size_t(0));
				QCOMPARE(config->getSectionsNamesList(), std::list<std::string>{"ui"});
				QCOMPARE(config->getKeysNamesList("ui"), std::list<std::string>{"command_line"});
			} else {
				QCOMPARE(config->getString(readSection.toStdString(), readKey.toStdString(), ""), value);
				// Asked for in the form given, the same entry.
				QCOMPARE(config->getString(section.toStdString(), key.toStdString(), ""), value);
			}
			QCOMPARE(config->sync(), 0);
			// What the next start reads is what this one holds.
			auto reread = kestrova::Config::newWithFactory(rc.toStdString(), "");
			QCOMPARE(reread->dumpAsString(), config->dumpAsString());
			QCOMPARE(reread->getUnreadSectionsNames(), std::list<std::string>());
			QCOMPARE(reread->getString("ui", "command_line", ""),
			         readSection == "ui" && readKey == "command_line" ? value : std::string("true $1"));
		}
	}

	void writeCountCountsEveryWrite() {
		auto config = kestrova::Config::newEmpty();
		config->setInt("ui", "x", 1);
		config->setInt("ui", "x", 1); // the same value still counts
		config->setBool("ui", "y", true);
		config->setString("ui", "z", "text");
		config->setFloat("ui", "w", 0.5f);
		QCOMPARE(config->getWriteCount(), size_t(5));
		config->cleanEntry("ui", "x");
		config->getInt("ui", "y", 0);
		QCOMPARE(config->getWriteCount(), size_t(5));
	}
};

ORVELLE_TEST(ConfigTest)
#include "ConfigTest.moc"
