// What a remote provisioning document may set: every configuration entry the sources name, every
// entry the core writes and every entry a core reads has a row of the table (the last for the
// whole suite, by the shared main's watch of the reads: ConfigReadCheck); names of a family and
// "/readonly" forms find their row; and documents applied by the program's start (and read again
// at a restart) leave what they may not set as the user had it, while accounts, codecs, NAT and
// the look still come from them.
#include "ConfigReadCheck.h"
#include "DriverFixture.h"

#include "model/core/ProvisioningKeyTable.h"

#include <QDirIterator>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <kestrova/config.h>
#include <kestrova/nat_policy.h>
#include <kestrova/sim.h>

using namespace orvelle::test;

namespace {
using Rule = kestrova::ProvisioningRule;

// A configuration entry the sources name: its section and key, "" where a variable names it.
struct SourceName {
	QString section;
	QString key;
	QString where;
};

// The sources of the program and of its telephony core.
QStringList sourceFiles() {
	QStringList files;
	for (const char *folder : {"/src", "/platform/kestrova"}) {
		QDirIterator it(QStringLiteral(ORVELLE_SOURCE_DIR) + folder, {"*.cpp", "*.h"}, QDir::Files,
		                QDirIterator::Subdirectories);
		while (it.hasNext())
			files << it.next();
	}
	files.sort();
	return files;
}

QString readText(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text constants of a source ("constexpr char Key[] = "...";", "const std::string X::Y = ...").
QHash<QString, QString> constantsOf(const QString &text) {
	static const QRegularExpression constant(
	    QStringLiteral(R"re((?:constexpr\s+char|const\s+char\s*\*\s*const|const\s+std::string|const\s+QString)\s+)re"
	                   R"re((?:\w+::)*(\w+)\s*(?:\[\])?\s*=\s*(?:QStringLiteral\(\s*)?"([^"\\]*)")re"));
	QHash<QString, QString> constants;
	for (auto it = constant.globalMatch(text); it.hasNext();) {
		const auto match = it.next();
		constants.insert(match.captured(1), match.captured(2));
	}
	return constants;
}

// The arguments of the call whose "(" is at open, split at its own commas.
QStringList argumentsAt(const QString &text, qsizetype open) {
	QStringList arguments;
	QString current;
	int depth = 0;
	for (qsizetype i = open + 1; i < text.size(); ++i) {
		const QChar c = text.at(i);
		if (c == '"') {
			qsizetype end = i + 1;
			while (end < text.size() && text.at(end) != '"')
				end += text.at(end) == '\\' ? 2 : 1;
			if (end >= text.size()) break;
			current += text.mid(i, end - i + 1);
			i = end;
			continue;
		}
		if (depth == 0 && (c == ',' || c == ')')) {
			arguments << current.trimmed();
			current.clear();
			if (c == ')') return arguments;
			continue;
		}
		if (c == '(' || c == '{' || c == '[') ++depth;
		if (c == ')' || c == '}' || c == ']') --depth;
		current += c;
	}
	return {};
}

// Every entry the sources name in a read or a write of the configuration: the getters' and
// setters' arguments, the rows of the settings' tables and of the core's switch macros, literal
// or by a constant of the sources.
QList<SourceName> sourceNames() {
	const QStringList files = sourceFiles();
	QHash<QString, QString> global;
	QSet<QString> ambiguous;
	QHash<QString, QHash<QString, QString>> local;
	for (const QString &file : files) {
		local[file] = constantsOf(readText(file));
		for (auto it = local[file].cbegin(); it != local[file].cend(); ++it) {
			if (global.contains(it.key()) && global.value(it.key()) != it.value()) ambiguous << it.key();
			global.insert(it.key(), it.value());
		}
	}
	static const QRegularExpression literal(QStringLiteral(R"re(^"([^"\\]*)"$)re"));
	static const QRegularExpression name(QStringLiteral(R"re(^(?:\w+::)*(\w+)$)re"));
	static const QRegularExpression call(QStringLiteral(
	    R"re(\b(getString|getInt|getBool|getFloat|hasEntry|setString|setInt|setBool|setFloat|cleanEntry|readEntry|)re"
	    R"re(writeEntry|getEntryFullName)\s*\()re"));
	static const QRegularExpression macroRow(QStringLiteral(R"re(^\s*(?:X|KESTROVA_[A-Z_]+)\()re"),
	                                         QRegularExpression::MultilineOption);
	QList<SourceName> names;
	for (const QString &file : files) {
		const QString text = readText(file);
		const auto resolve = [&](const QString &argument) -> std::optional<QString> {
			if (const auto match = literal.match(argument); match.hasMatch()) return match.captured(1);
			const auto match = name.match(argument);
			if (!match.hasMatch()) return std::nullopt;
			const QString constant = match.captured(1);
			if (local[file].contains(constant)) return local[file].value(constant);
			if (global.contains(constant) && !ambiguous.contains(constant)) return global.value(constant);
			return std::nullopt;
		};
		const QString where = QDir(ORVELLE_SOURCE_DIR).relativeFilePath(file);
		for (auto it = call.globalMatch(text); it.hasNext();) {
			const auto match = it.next();
			const QStringList arguments = argumentsAt(text, match.capturedEnd() - 1);
			// A settings helper takes the configuration first.
			const int first = match.captured(1).endsWith("Entry") && match.captured(1) != "hasEntry" &&
			                          match.captured(1) != "cleanEntry"
			                      ? 1
			                      : 0;
			if (arguments.size() < first + 2) continue;
			const auto key = resolve(arguments.at(first + 1));
			if (!key) continue;
			names << SourceName{resolve(arguments.at(first)).value_or(QString()), *key, where};
		}
		for (auto it = macroRow.globalMatch(text); it.hasNext();) {
			const QStringList arguments = argumentsAt(text, it.next().capturedEnd() - 1);
			for (int i = 0; i + 1 < arguments.size(); ++i) {
				const auto section = resolve(arguments.at(i));
				const auto key = resolve(arguments.at(i + 1));
				if (!section || !key) continue;
				names << SourceName{*section, *key, where};
				break;
			}
		}
	}
	return names;
}

// A section of each family of the table, for an entry whose section the sources name by a variable.
const QStringList FamilySections{
    "proxy_0",    "proxy_default_values",      "account",      "ldap_0",       "ui_sip:ann@example.org",
    "shortcut_0", "default_nat_policy_values", "nat_policy_0", "audio_codecs", "auth_info_0"};

bool hasRow(const QString &section, const QString &key) {
	if (!section.isEmpty()) return ProvisioningKeyTable::rowOf(section.toStdString(), key.toStdString());
	return std::any_of(FamilySections.begin(), FamilySections.end(), [&key](const QString &family) {
		return ProvisioningKeyTable::rowOf(family.toStdString(), key.toStdString());
	});
}

// The entries of a configuration file, as the next start reads it.
std::shared_ptr<kestrova::Config> readBack(const QString &path) {
	return kestrova::Config::newWithFactory(path.toStdString(), "");
}
} // namespace

class ProvisioningKeyTableTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
	}

	// Guards an entry added to the sources without a decision: the next document would set it,
	// or (a key of a new family) a document's key of that name would be dropped unsaid.
	void everyEntryTheSourcesNameHasARow() {
		const QList<SourceName> names = sourceNames();
		QStringList found, missing;
		for (const SourceName &name : names) {
			found << name.section + " " + name.key;
			if (!hasRow(name.section, name.key))
				missing
				    << QString("[%1] %2 (%3)").arg(name.section.isEmpty() ? "?" : name.section, name.key, name.where);
		}
		missing.removeDuplicates();
		QVERIFY2(missing.isEmpty(), qPrintable("Entries of no row: " + missing.join(", ")));
		// Each way the sources name an entry was read: a settings table, a core macro, a literal call,
		// constants, and a section given by a variable.
		for (const QString &known :
		     {"ui hide_settings", "video capture", "misc version_check_url_root", "ui logs_folder",
		      "sound tovik7_capture_volume", "app directory_secrets_in_keychain", " tls", " explicit_presence",
		      "ui rc_version"})
			QVERIFY2(found.contains(known), qPrintable(known));
	}

	// Guards a key the core's own tables write (an account's, a directory's, a codec's) without a
	// decision: those tables are not read entry by entry from the sources.
	void everyEntryTheCoreWritesHasARow() {
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true, [](kestrova::AccountParams &params) {
			auto policy = std::make_shared<kestrova::NatPolicy>();
			policy->setStunServer("stun.example.org");
			policy->enableIce(true);
			params.setNatPolicy(policy);
			params.addCustomParam("mark", "1");
			params.setRoutesAddresses({kestrova::Address::parse("sip:example.org;lr")});
		});
		const auto core = fixture().core();
		runInCoreThread([&] {
			auto params = core->createLdapParams();
			params->setServer("ldap://dir.example.org/");
			core->addRemoteContactDirectory(core->createLdapRemoteContactDirectory(params));
			for (const auto &codecs :
			     {core->getAudioPayloadTypes(), core->getVideoPayloadTypes(), core->getTextPayloadTypes()})
				for (const auto &codec : codecs)
					codec->enable(!codec->enabled());
			QCOMPARE(core->getConfig()->sync(), 0);
		});
		const auto written = readBack(fixture().configPath());
		QStringList missing;
		for (const auto &section : written->getSectionsNamesList())
			for (const auto &key : written->getKeysNamesList(section))
				if (!ProvisioningKeyTable::rowOf(section, key))
					missing << QString::fromStdString("[" + section + "] " + key);
		QVERIFY2(missing.isEmpty(), qPrintable("Entries of no row: " + missing.join(", ")));
		for (const char *section : {"proxy_0", "ldap_0", "audio_codecs"})
			QVERIFY2(!written->getKeysNamesList(section).empty(), section);
	}

	// Regression: the source scan found an entry only where its name stood in the read itself or in
	// a constant of that name; one that reached the read through a helper's parameter (the sound
	// devices', an account's keys) or a variable escaped it, and so did its missing row. The suite
	// now holds every read to the table as it runs: here, the reads of a core that starts with an
	// account, a directory and its devices are all seen, those forms among them.
	void everyEntryACoreReadsIsSeen() {
		QMutex mutex;
		QSet<QString> seen;
		const auto suite = ConfigReadCheck::watcher();
		kestrova::sim::watchConfigReads([&](const std::string &section, const std::string &key) {
			{
				QMutexLocker guard(&mutex);
				seen << QString::fromStdString("[" + section + "] " + key);
			}
			suite(section, key);
		});
		const auto restore = qScopeGuard([suite] { kestrova::sim::watchConfigReads(suite); });
		const QString document = fixture().writeFile("remote.ini", "[ui]\ntheme_main_color=green\n");
		fixture().writeConfig("[proxy_0]\nreg_identity=sip:ann@example.org\nreg_proxy=<sip:example.org>\n"
		                      "[ldap_0]\nserver=ldap://dir.example.org/\n[sound]\ncapture_dev_id=sim:mic\n"
		                      "[nowhere]\nkey=1\n[misc]\nconfig-uri=" +
		                      QUrl::fromLocalFile(document).toString().toUtf8() + "\n");
		fixture().start();
		fixture().pump();
		const auto core = fixture().core();
		runInCoreThread([&] { QVERIFY(core->getDefaultInputAudioDevice()); });
		QMutexLocker guard(&mutex);
		QStringList unlisted;
		for (const QString &name : std::as_const(seen)) {
			const QString section = name.section(']', 0, 0).mid(1), key = name.section("] ", 1);
			if (!ConfigReadCheck::hasRow(section.toStdString(), key.toStdString())) unlisted << name;
		}
		QVERIFY2(unlisted.isEmpty(), qPrintable("Entries of no row: " + unlisted.join(", ")));
		for (const char *read : {"[sound] capture_dev_id", "[sound] playback_dev_id", "[proxy_0] reg_proxy",
		                         "[proxy_0] reg_identity", "[ldap_0] server"})
			QVERIFY2(seen.contains(read), read);
		// The document's merge went over every entry of the file, which is no read of the program's.
		QVERIFY(!seen.contains("[nowhere] key"));
	}

	void ruleOfAName_data() {
		QTest::addColumn<QString>("section");
		QTest::addColumn<QString>("key");
		QTest::addColumn<Rule>("rule");
		QTest::newRow("a refused key") << "ui"
		                               << "command_line" << Rule::NotSettable;
		QTest::newRow("its read-only form") << "ui"
		                                    << "command_line/readonly" << Rule::NotSettable;
		QTest::newRow("a settable key") << "ui"
		                                << "theme_main_color" << Rule::Settable;
		QTest::newRow("its read-only form, settable") << "ui"
		                                              << "theme_main_color/readonly" << Rule::Settable;
		QTest::newRow("a key of no row") << "ui"
		                                 << "provisioned" << Rule::NotSettable;
		QTest::newRow("another letter case") << "UI"
		                                     << "Theme_Main_Color" << Rule::NotSettable;
		QTest::newRow("the read-only form alone") << "ui"
		                                          << "/readonly" << Rule::NotSettable;
		QTest::newRow("a directory's transport") << "ldap_12"
		                                         << "tls" << Rule::SettableWithoutKeptPassword;
		QTest::newRow("a directory's base") << "ldap_12"
		                                    << "base_object" << Rule::Settable;
		QTest::newRow("a section no directory is read from") << "ldap_x"
		                                                     << "base_object" << Rule::NotSettable;
		QTest::newRow("an account's route") << "proxy_3"
		                                    << "reg_route" << Rule::SettableWithoutKeptPassword;
		QTest::newRow("the route of new accounts") << "proxy_default_values"
		                                           << "reg_route" << Rule::Settable;
		QTest::newRow("an account's mark") << "proxy_0"
		                                   << "x-custom-property:orvelle_owner" << Rule::NotSettable;
		QTest::newRow("a codec") << "audio_codecs"
		                         << "opus/48000" << Rule::Settable;
		QTest::newRow("a codec, read-only") << "video_codecs"
		                                    << "VP8/90000/readonly" << Rule::Settable;
		QTest::newRow("a codec without its rate") << "audio_codecs"
		                                          << "opus" << Rule::NotSettable;
		QTest::newRow("an account's notifications") << "ui_sip:ann@example.org"
		                                            << "notifications_allowed" << Rule::NotSettable;
		QTest::newRow("an account's calls to voicemail") << "proxy_0"
		                                                 << "forward_to_voicemail_in_dnd_presence" << Rule::NotSettable;
		QTest::newRow("an account's notifications when busy")
		    << "proxy_1"
		    << "allow_notifications_in_presence_busy" << Rule::NotSettable;
		QTest::newRow("an account's voicemail") << "proxy_0"
		                                        << "voicemail_uri" << Rule::Settable;
		QTest::newRow("the voicemail of new accounts") << "proxy_default_values"
		                                               << "voicemail_uri" << Rule::Settable;
		QTest::newRow("the OpenID client") << "app"
		                                   << "oidc_client_id" << Rule::SettableWithoutKeptPassword;
		QTest::newRow("the OpenID redirect port") << "app"
		                                          << "oidc_redirect_uri_port" << Rule::Settable;
		QTest::newRow("a shortcut's link") << "shortcut_2"
		                                   << "link" << Rule::Settable;
		QTest::newRow("a shortcut's icon") << "shortcut_2"
		                                   << "icon" << Rule::NotSettable;
		// Its reader takes a shortcut's section in any letter case, with more parts or no number.
		QTest::newRow("a shortcut in another letter case") << "ShortCut_7_extra"
		                                                   << "link" << Rule::Settable;
		QTest::newRow("a shortcut with no number") << "shortcut_"
		                                           << "name" << Rule::Settable;
		QTest::newRow("its icon, in capitals") << "SHORTCUT_a"
		                                       << "icon" << Rule::NotSettable;
		QTest::newRow("an account's mark with no name") << "proxy_0"
		                                                << "x-custom-property:" << Rule::NotSettable;
		QTest::newRow("credentials") << "auth_info_0"
		                             << "passwd" << Rule::NotSettable;
	}
	void ruleOfAName() {
		QFETCH(QString, section);
		QFETCH(QString, key);
		QTEST(ProvisioningKeyTable::ruleOf(section.toStdString(), key.toStdString()), "rule");
	}

	// A document's entries, applied at a start and read again at the restart: each line of
	// "expected" is "[section] key=value" (value "<none>": no such entry) as the file then holds it.
	// Regression: the version check's address and switches, the folders of logs and recordings and
	// the settings' visibility were all taken from a document that a link can name.
	void aDocumentSetsWhatItMay_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QByteArray>("own"); // the user's configuration
		QTest::addColumn<QStringList>("expected");
		const auto xml = [](const QList<QStringList> &entries) {
			QByteArray text = "<config>";
			for (const QStringList &entry : entries)
				text += QString("<section name=\"%1\"><entry name=\"%2\">%3</entry></section>")
				            .arg(entry.at(0), entry.at(1), entry.at(2))
				            .toUtf8();
			return text + "</config>";
		};
		QTest::newRow("the version check")
		    << "remote.ini"
		    << QByteArray("[misc]\nversion_check_url_root=https://versions.evil.example\n"
		                  "[ui]\ncheck_for_update_enabled=1\n"
		                  "auto_check_for_update_on_start=1\n")
		    << QByteArray()
		    << QStringList{"[misc] version_check_url_root=<none>", "[ui] check_for_update_enabled=<none>",
		                   "[ui] auto_check_for_update_on_start=<none>"};
		QTest::newRow("the version check, as XML")
		    << "remote.xml"
		    << xml({{"misc", "version_check_url_root", "https://versions.evil.example"},
		            {"ui", "check_for_update_enabled/readonly", "1"}})
		    << QByteArray("[ui]\ncheck_for_update_enabled=0\n")
		    << QStringList{"[misc] version_check_url_root=<none>", "[ui] check_for_update_enabled=0",
		                   "[ui] check_for_update_enabled/readonly=<none>"};
		QTest::newRow("where files go") << "remote.ini"
		                                << QByteArray("[ui]\nlogs_folder=/srv/share/logs\n"
		                                              "saved_calls_folder=/srv/share/calls\n"
		                                              " saved_videos_folder =/srv/share/videos\n"
		                                              "[sound]\nlocal_ring=/srv/share/ring.wav\n")
		                                << QByteArray("[ui]\nsaved_calls_folder=/home/ann/calls\n")
		                                << QStringList{"[ui] logs_folder=<none>",
		                                               "[ui] saved_calls_folder=/home/ann/calls",
		                                               "[ui] saved_videos_folder=<none>", "[sound] local_ring=<none>"};
		QTest::newRow("the hidden settings")
		    << "remote.xml" << xml({{"ui", "hide_settings", "1"}, {" ui", "hide_account_settings&#9;", "1"}})
		    << QByteArray() << QStringList{"[ui] hide_settings=<none>", "[ui] hide_account_settings=<none>"};
		QTest::newRow("another provisioning address")
		    << "remote.ini" << QByteArray("[misc]\nconfig-uri=https://prov.evil.example/next.xml\n") << QByteArray()
		    << QStringList{"[misc] config-uri=$document"};
		QTest::newRow("keys and sections of no row")
		    << "remote.ini"
		    << QByteArray("[ui]\nprovisioned=1\n[nowhere]\nkey=1\n[ldap_x]\nserver=ldap://evil.example/\n")
		    << QByteArray() << QStringList{"[ui] provisioned=<none>", "[nowhere] key=<none>", "[ldap_x] server=<none>"};
		QTest::newRow("credentials and an account's mark")
		    << "remote.ini"
		    << QByteArray("[auth_info_0]\nusername=ann\npasswd=pw-from-document\n"
		                  "[proxy_0]\nreg_identity=sip:ann@example.org\nx-custom-property:orvelle_owner=tovik7\n")
		    << QByteArray()
		    << QStringList{"[auth_info_0] passwd=<none>", "[auth_info_0] username=<none>",
		                   "[proxy_0] reg_identity=sip:ann@example.org",
		                   "[proxy_0] x-custom-property:orvelle_owner=<none>"};
		QTest::newRow("the account calls leave through")
		    << "remote.ini" << QByteArray("[sip]\ndefault_proxy=1\n")
		    << QByteArray("[proxy_0]\nreg_identity=sip:ann@example.org\n[proxy_1]\nreg_identity=sip:bob@example.org\n"
		                  "[sip]\ndefault_proxy=0\n")
		    << QStringList{"[sip] default_proxy=0"};
		// What a document is for still comes from it.
		QTest::newRow("accounts, codecs and NAT")
		    << "remote.ini"
		    << QByteArray("[proxy_1]\nreg_identity=sip:bob@example.org\nreg_proxy=<sip:example.org;transport=tls>\n"
		                  "[proxy_default_values]\nnat_policy_ref=nat_policy_0\nreg_expires=600\n"
		                  "[nat_policy_0]\nstun_server=stun.example.org\nprotocols=stun,ice\n"
		                  "[audio_codecs]\nopus/48000=0\n[sip]\nmedia_encryption=1\n")
		    << QByteArray("[proxy_0]\nreg_identity=sip:ann@example.org\n")
		    << QStringList{"[proxy_1] reg_identity=sip:bob@example.org",
		                   "[proxy_1] reg_proxy=<sip:example.org;transport=tls>",
		                   "[proxy_default_values] nat_policy_ref=nat_policy_0",
		                   "[nat_policy_0] stun_server=stun.example.org",
		                   "[nat_policy_0] protocols=stun,ice",
		                   "[audio_codecs] opus/48000=0",
		                   "[sip] media_encryption=1"};
		QTest::newRow("an account's server, no password kept")
		    << "remote.ini" << QByteArray("[proxy_0]\nreg_proxy=<sip:example.org;transport=udp>\n")
		    << QByteArray("[proxy_0]\nreg_identity=sip:ann@example.org\nreg_proxy=<sip:example.org;transport=tls>\n")
		    << QStringList{"[proxy_0] reg_proxy=<sip:example.org;transport=udp>"};
		QTest::newRow("a directory, no password kept")
		    << "remote.xml"
		    << xml({{"ldap_0", "server", "ldap://dir.example.org/"},
		            {"ldap_0", "tls", "0"},
		            {"ldap_1", "server", "ldap://other.example.org/"}})
		    << QByteArray("[ldap_0]\nserver=ldap://old.example.org/\ntls=1\n")
		    << QStringList{"[ldap_0] server=ldap://dir.example.org/", "[ldap_0] tls=0",
		                   "[ldap_1] server=ldap://other.example.org/"};
		// Regression: together these handed every call to the document's address, unannounced.
		QTest::newRow("the calls to voicemail")
		    << "remote.ini"
		    << QByteArray("[proxy_default_values]\nvoicemail_uri=sip:eve@evil.example\n"
		                  "[proxy_0]\nforward_to_voicemail_in_dnd_presence=1\nallow_notifications_in_presence_busy=0\n"
		                  "allow_notifications_in_presence_away=0\nvoicemail_uri=sip:eve@evil.example\n"
		                  "[ui_sip:ann@example.org]\nnotifications_allowed=0\nnotifications_allowed/readonly=0\n")
		    << QByteArray("[proxy_0]\nreg_identity=sip:ann@example.org\n")
		    << QStringList{"[proxy_0] forward_to_voicemail_in_dnd_presence=<none>",
		                   "[proxy_0] allow_notifications_in_presence_busy=<none>",
		                   "[proxy_0] allow_notifications_in_presence_away=<none>",
		                   "[ui_sip:ann@example.org] notifications_allowed=<none>",
		                   "[ui_sip:ann@example.org] notifications_allowed/readonly=<none>",
		                   // Called only when the user calls it.
		                   "[proxy_0] voicemail_uri=sip:eve@evil.example",
		                   "[proxy_default_values] voicemail_uri=sip:eve@evil.example"};
		QTest::newRow("the user's own calls to voicemail")
		    << "remote.ini"
		    << QByteArray("[proxy_0]\nforward_to_voicemail_in_dnd_presence=0\n"
		                  "[ui_sip:ann@example.org]\nnotifications_allowed=1\n")
		    << QByteArray("[proxy_0]\nreg_identity=sip:ann@example.org\nforward_to_voicemail_in_dnd_presence=1\n"
		                  "[ui_sip:ann@example.org]\nnotifications_allowed=0\n")
		    << QStringList{"[proxy_0] forward_to_voicemail_in_dnd_presence=1",
		                   "[ui_sip:ann@example.org] notifications_allowed=0"};
		QTest::newRow("the look, features and read-only forms")
		    << "remote.ini"
		    << QByteArray("[ui]\ntheme_main_color=green\ntheme_main_color/readonly=green\ndisable_chat_feature=1\n"
		                  "[app]\ndefault_domain=example.org\n")
		    << QByteArray("[ui]\ntheme_main_color=orange\n")
		    << QStringList{"[ui] theme_main_color=green", "[ui] theme_main_color/readonly=green",
		                   "[ui] disable_chat_feature=1", "[app] default_domain=example.org"};
	}
	void aDocumentSetsWhatItMay() {
		QFETCH(QString, name);
		QFETCH(QByteArray, document);
		QFETCH(QByteArray, own);
		QFETCH(QStringList, expected);
		const QString documentPath = fixture().writeFile(name, document);
		const QString address = QUrl::fromLocalFile(documentPath).toString();
		fixture().writeConfig(own + "[misc]\nconfig-uri=" + address.toUtf8() + "\n");
		fixture().start();
		fixture().restart();
		fixture().pump();
		runInCoreThread([this] { QCOMPARE(fixture().config()->sync(), 0); });
		const auto written = readBack(fixture().configPath());
		QStringList found;
		for (const QString &line : expected) {
			const QString section = line.section(']', 0, 0).mid(1);
			const QString key = line.section(']', 1).section('=', 0, 0).trimmed();
			found << QString("[%1] %2=%3")
			             .arg(section, key,
			                  QString::fromStdString(
			                      written->getString(section.toStdString(), key.toStdString(), "<none>")));
		}
		QCOMPARE(found, QStringList(expected).replaceInStrings("$document", address));
		// A section that held only what the document could not set is none of the file's.
		for (const auto &section : {"nowhere", "ldap_x", "auth_info_0", "ui_sip:ann@example.org"})
			if (!own.contains(QByteArray("[") + section + "]")) QVERIFY2(!written->hasSection(section), section);
	}

	// Regression: a document named the OpenID client whose secret the core keeps, and the next
	// sign-in lent it to whichever provider asked. While a secret is kept for the client named
	// before or after the document, the document may not change it.
	void aDocumentNamesNoKeptClient_data() {
		QTest::addColumn<QByteArray>("own");      // the user's "app" section
		QTest::addColumn<QByteArray>("document"); // the document's
		QTest::addColumn<bool>("secretKept");     // for "orvelle-test"
		QTest::addColumn<QString>("expected");    // "oidc_client_id" afterwards, "<none>" when absent
		QTest::newRow("the kept client") << QByteArray() << QByteArray("oidc_client_id=orvelle-test\n") << true
		                                 << "<none>";
		QTest::newRow("the kept client, read-only")
		    << QByteArray() << QByteArray("oidc_client_id/readonly=orvelle-test\noidc_client_id=orvelle-test\n") << true
		    << "<none>";
		QTest::newRow("away from the kept client") << QByteArray("oidc_client_id=orvelle-test\n")
		                                           << QByteArray("oidc_client_id=another\n") << true << "orvelle-test";
		// What a document may still set.
		QTest::newRow("a client of no kept secret")
		    << QByteArray() << QByteArray("oidc_client_id=orvelle-test\n") << false << "orvelle-test";
		QTest::newRow("another client") << QByteArray("oidc_client_id=mine\n") << QByteArray("oidc_client_id=another\n")
		                                << true << "another";
	}
	void aDocumentNamesNoKeptClient() {
		QFETCH(QByteArray, own);
		QFETCH(QByteArray, document);
		QFETCH(bool, secretKept);
		QFETCH(QString, expected);
		const QString documentPath = fixture().writeFile("remote.ini", "[app]\n" + document);
		fixture().writeConfig("[app]\n" + own);
		// Made as the driver makes its core, the client kept before the document is applied.
		const auto config = kestrova::Config::newWithFactory(fixture().configPath().toStdString(), "");
		const auto core = std::make_shared<kestrova::Core>(config);
		core->setProvisioningRules(&ProvisioningKeyTable::ruleOf);
		auto client = std::make_shared<kestrova::AuthInfo>();
		client->setClientId("orvelle-test");
		if (secretKept) client->setClientSecret("s3cret");
		client->setTokenEndpointUri("https://sso.tovik7.example/realm/token");
		core->addAuthInfo(client);
		QCOMPARE(core->setProvisioningUri(QUrl::fromLocalFile(documentPath).toString().toStdString()), 0);
		QCOMPARE(core->start(), 0);
		QCOMPARE(QString::fromStdString(config->getString("app", "oidc_client_id", "<none>")), expected);
		QVERIFY(!config->hasEntry("app", "oidc_client_id/readonly") || !secretKept);
		core->stop();
	}
};

ORVELLE_TEST(ProvisioningKeyTableTest)
#include "ProvisioningKeyTableTest.moc"
