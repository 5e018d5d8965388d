#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>

namespace {
using platform_test::readFile;
using platform_test::writeFile;
} // namespace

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
