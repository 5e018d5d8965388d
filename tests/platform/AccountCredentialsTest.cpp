// Which credentials an account's registration and calls answer their server's challenge with:
// the account's own alone, whatever realm the server names; a book's, another account's and those
// kept for none never. Credentials the directories' document keeps without a domain are given the
// account they are for when they are kept, and answer it alone at every start. The registrars
// here know the password a wrongful answer would carry: such an answer would register.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
using namespace kestrova;

// What the accounts of a core meet, as "<identity>: registered" or "<identity>: asked".
class Outcomes : public CoreListener {
public:
	void onAccountRegistrationStateChanged(const CorePtr &, const std::shared_ptr<Account> &account,
	                                       RegistrationState state, const std::string &) override {
		if (state == RegistrationState::Ok) outcomes[identityOf(account)] = "registered";
		if (state == RegistrationState::Failed) outcomes[identityOf(account)] = "refused";
	}
	void onAuthenticationRequested(const CorePtr &core, const std::shared_ptr<AuthInfo> &request, AuthMethod) override {
		// The account that asked: the one of that user waiting at that domain.
		for (const auto &account : core->getAccountList())
			if (account->getState() == RegistrationState::Progress &&
			    account->getParams()->getIdentityAddress()->getUsername() == request->getUsername() &&
			    account->getParams()->getRegistrationDomain() == request->getDomain())
				outcomes[identityOf(account)] = "asked";
		++requests;
	}
	static QString identityOf(const std::shared_ptr<Account> &account) {
		const auto params = account->getParams();
		QString text = QString::fromStdString(params->getIdentityAddress()->asStringUriOnly());
		if (const auto server = params->getServerAddress())
			text += " at " + QString::fromStdString(server->asStringUriOnly());
		return text;
	}
	QString text() const {
		QStringList lines;
		for (auto it = outcomes.begin(); it != outcomes.end(); ++it)
			lines << it.key() + ": " + it.value();
		return lines.join("; ");
	}
	QMap<QString, QString> outcomes;
	int requests = 0;
};

// A registrar of that domain asking for a digest of that realm, which accepts that password.
void requireDigest(const std::string &domain, const std::string &realm, const std::string &password) {
	sim::Registrar registrar;
	registrar.mode = sim::Registrar::Mode::RequireDigest;
	registrar.realm = realm;
	registrar.password = password;
	sim::setRegistrar(domain, registrar);
}

// "user|realm|domain|password" as a record.
std::shared_ptr<AuthInfo> recordOf(const QString &fields) {
	const QStringList parts = fields.split('|');
	return Factory::get()->createAuthInfo(parts.value(0).toStdString(), "", parts.value(3).toStdString(), "",
	                                      parts.value(1).toStdString(), parts.value(2).toStdString(), "");
}
} // namespace

class AccountCredentialsTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::shared_ptr<Outcomes> mOutcomes;

	QString path(const QString &name) const {
		return mDir.filePath(name);
	}
	// A core over the folder, its directories' secrets kept in keychain (handed in before the start,
	// replaced by what the core hands out), its registrations run.
	std::shared_ptr<Core> startCore(std::string &keychain) {
		mOutcomes = std::make_shared<Outcomes>();
		auto core =
		    std::make_shared<Core>(Config::newWithFactory(path("rc").toStdString(), ""), mDir.path().toStdString());
		core->addListener(mOutcomes);
		core->setDirectorySecrets(keychain);
		core->setDirectorySecretsSink([&keychain](const std::string &document) { keychain = document; });
		core->start();
		settle(core);
		return core;
	}
	static void settle(const std::shared_ptr<Core> &core) {
		// Each turn runs the registrations due and reports what they met.
		for (int turn = 0; turn < 4; ++turn)
			core->iterate();
	}
	static std::shared_ptr<Account> addAccount(const std::shared_ptr<Core> &core, const QString &identity,
	                                           const QString &server = {}) {
		auto params = core->createAccountParams();
		params->setIdentityAddress(Address::parse(identity.toStdString()));
		if (!server.isEmpty()) params->setServerAddress(Address::parse(server.toStdString()));
		auto account = core->createAccount(params);
		core->addAccount(account);
		return account;
	}
	// How a call from that account to a peer goes: "ringing", or why it ended at the account's
	// server ("asked" for credentials, "refused" with the ones it gave).
	static QString call(const std::shared_ptr<Core> &core, const std::shared_ptr<Account> &account) {
		auto params = core->createCallParams(nullptr);
		params->setAccount(account);
		const auto call = core->inviteAddressWithParams(Address::parse("sip:bob@peer.example"), params);
		if (!call) return "no call";
		core->iterate();
		if (Call::isEnded(call->getState()))
			return call->getReason() == Reason::Unauthorized ? "asked"
			       : call->getReason() == Reason::Forbidden  ? "refused"
			                                                 : "ended";
		const QString state = call->getState() == Call::State::OutgoingRinging ? "ringing" : "in progress";
		call->terminate();
		core->iterate();
		return state;
	}

private slots:
	void init() {
		sim::reset();
		QFile::remove(path("rc"));
		platform_test::removeSubfolders(mDir.path());
		for (const QString &name : QDir(mDir.path()).entryList(QDir::Files))
			QFile::remove(path(name));
	}

	// Regression: the registration and the calls took the newest record of the user whose realm
	// the server named, a record of no domain matching any: an address book's password (realm
	// "Books"), one kept for no account, or another account's went to whichever server named its
	// realm. The account's own answers, whatever realm its server names; with none, it asks.
	void aChallengeIsAnsweredWithTheAccountsOwnCredentials_data() {
		QTest::addColumn<QString>("identity");
		QTest::addColumn<QString>("server");
		QTest::addColumn<QString>("realm");    // the one the account's server names
		QTest::addColumn<QString>("password"); // the one it accepts
		QTest::addColumn<QStringList>("others");
		QTest::addColumn<QStringList>("records"); // oldest first
		QTest::addColumn<QString>("outcome");
		QTest::addColumn<QString>("call");
		const QString ann = "sip:ann@evil.example";
		const QString home = "sip:ann@home.example";
		QTest::newRow("an address book's, the realm it was kept for")
		    << ann << ""
		    << "Books"
		    << "book-pw" << QStringList() << QStringList{"ann|Books||book-pw"} << "asked"
		    << "asked";
		QTest::newRow("kept for no account, its realm named")
		    << ann << ""
		    << "home.example"
		    << "home-pw" << QStringList() << QStringList{"ann|home.example||home-pw"} << "asked"
		    << "asked";
		QTest::newRow("another account's, its domain named as the realm")
		    << ann << ""
		    << "home.example"
		    << "home-pw" << QStringList{home} << QStringList{"ann||home.example|home-pw"} << "asked"
		    << "asked";
		QTest::newRow("another account's, at its server")
		    << ann << "sip:home.example"
		    << "home.example"
		    << "home-pw" << QStringList{home} << QStringList{"ann||home.example|home-pw"} << "asked"
		    << "asked";
		QTest::newRow("another user's") << ann << ""
		                                << "evil.example"
		                                << "bob-pw" << QStringList() << QStringList{"bob||evil.example|bob-pw"}
		                                << "asked"
		                                << "asked";
		// The account's own, as the login gives it (no realm) or the prompt (the server's realm and
		// domain), whatever realm the server names.
		QTest::newRow("its own, a PBX's realm")
		    << home << ""
		    << "Office PBX"
		    << "pbx-pw" << QStringList() << QStringList{"ann||home.example|pbx-pw"} << "registered"
		    << "ringing";
		QTest::newRow("its own, given at its server's prompt")
		    << home << "sip:pbx.home.example;transport=tls"
		    << "Office PBX"
		    << "pbx-pw" << QStringList() << QStringList{"ann|Office PBX|pbx.home.example|pbx-pw"} << "registered"
		    << "ringing";
		QTest::newRow("its own, an address book's of that realm newer")
		    << home << ""
		    << "Books"
		    << "pbx-pw" << QStringList() << QStringList{"ann||home.example|pbx-pw", "ann|Books||book-pw"}
		    << "registered"
		    << "ringing";
		QTest::newRow("its own, beside another account's")
		    << home << ""
		    << "home.example"
		    << "home-pw" << QStringList{ann} << QStringList{"ann||home.example|home-pw", "ann||evil.example|evil-pw"}
		    << "registered"
		    << "ringing";
	}
	void aChallengeIsAnsweredWithTheAccountsOwnCredentials() {
		QFETCH(QString, identity);
		QFETCH(QString, server);
		QFETCH(QString, realm);
		QFETCH(QString, password);
		QFETCH(QStringList, others);
		QFETCH(QStringList, records);
		const auto domain = Address::parse((server.isEmpty() ? identity : server).toStdString())->getDomain();
		requireDigest(domain, realm.toStdString(), password.toStdString());
		std::string keychain;
		auto core = startCore(keychain);
		for (const QString &other : others) {
			const auto otherDomain = Address::parse(other.toStdString())->getDomain();
			if (otherDomain != domain) sim::setRegistrar(otherDomain, {});
			addAccount(core, other);
		}
		for (const QString &record : records)
			core->addAuthInfo(recordOf(record));
		const auto account = addAccount(core, identity, server);
		settle(core);
		QTEST(mOutcomes->outcomes.value(Outcomes::identityOf(account)), "outcome");
		QTEST(call(core, account), "call");
		core->stop();
	}

	// Regression: credentials the keychain's document keeps for no book (realm and user, no
	// domain) answered any account whose server named their realm, the second account of the user
	// among them. Given, when kept, the one account they are for (the one whose domain the realm
	// names, or the user's only one), they answer it alone, at this start and at the next, which
	// reads what this one kept; where more than one could be theirs, each account asks.
	void keptCredentialsAnswerTheAccountTheyAreFor_data() {
		QTest::addColumn<QByteArray>("accounts");
		QTest::addColumn<QByteArray>("kept");
		QTest::addColumn<QString>("outcomes");
		const QByteArray twoAccounts = "[proxy_0]\nreg_identity=sip:ann@home.example\n"
		                               "[proxy_1]\nreg_identity=sip:ann@evil.example\n";
		const QByteArray homeRealm =
		    R"({"carddav":[{"realm":"home.example","username":"ann","password":"home-pw","books":[]}]})";
		QTest::newRow("its domain as the realm, another account of the user's beside it")
		    << twoAccounts << homeRealm << "sip:ann@evil.example: asked; sip:ann@home.example: registered";
		QTest::newRow("an earlier version's, no book named")
		    << twoAccounts << QByteArray(homeRealm).replace(",\"books\":[]", "")
		    << "sip:ann@evil.example: asked; sip:ann@home.example: registered";
		QTest::newRow("a realm no account's domain, two accounts of the user")
		    << twoAccounts << QByteArray(homeRealm).replace("home.example", "Office PBX")
		    << "sip:ann@evil.example: asked; sip:ann@home.example: asked";
		// The ordinary forms: a PBX's own realm, the user's one account.
		QTest::newRow("a PBX's realm, the user's one account")
		    << QByteArray("[proxy_0]\nreg_identity=sip:ann@home.example\n")
		    << QByteArray(homeRealm).replace("home.example", "Office PBX") << "sip:ann@home.example: registered";
		QTest::newRow("a PBX's realm, its server elsewhere")
		    << QByteArray(
		           "[proxy_0]\nreg_identity=sip:ann@home.example\nreg_proxy=<sip:pbx.home.example;transport=tls>\n")
		    << QByteArray(homeRealm).replace("home.example", "Office PBX")
		    << "sip:ann@home.example at sip:pbx.home.example;transport=tls: registered";
	}
	void keptCredentialsAnswerTheAccountTheyAreFor() {
		QFETCH(QByteArray, accounts);
		QFETCH(QByteArray, kept);
		QFETCH(QString, outcomes);
		const QJsonObject entry = QJsonDocument::fromJson(kept).object().value("carddav").toArray().at(0).toObject();
		// Every server names the kept realm and accepts the kept password.
		for (const char *domain : {"home.example", "pbx.home.example", "evil.example"})
			requireDigest(domain, entry.value("realm").toString().toStdString(), "home-pw");
		platform_test::writeFile(path("rc"), accounts);
		std::string keychain = kept.toStdString();
		for (const QString start : {"first start", "next start"}) {
			auto core = startCore(keychain);
			QVERIFY2(mOutcomes->text() == outcomes, qPrintable(start + ": " + mOutcomes->text()));
			core->stop();
		}
		// Kept still, for whichever account they are.
		QVERIFY(QByteArray::fromStdString(keychain).contains("home-pw"));
	}

	// Regression: a password kept for the account answered it whatever server it was given since. A
	// changed server address drops it (the account asks); another display name keeps it.
	void aChangedServerDropsTheKeptPassword_data() {
		QTest::addColumn<QString>("server");
		QTest::addColumn<QString>("displayName");
		QTest::addColumn<QString>("outcome");
		QTest::addColumn<bool>("kept");
		QTest::newRow("another server") << "sip:pbx.home.example;transport=tls"
		                                << ""
		                                << "sip:ann@home.example at sip:pbx.home.example;transport=tls: asked" << false;
		QTest::newRow("another transport") << "sip:home.example;transport=tcp"
		                                   << ""
		                                   << "sip:ann@home.example at sip:home.example;transport=tcp: asked" << false;
		QTest::newRow("another display name")
		    << "sip:home.example;transport=tls"
		    << "Ann"
		    << "sip:ann@home.example at sip:home.example;transport=tls: registered" << true;
	}
	void aChangedServerDropsTheKeptPassword() {
		QFETCH(QString, server);
		QFETCH(QString, displayName);
		QFETCH(bool, kept);
		for (const char *domain : {"home.example", "pbx.home.example"})
			requireDigest(domain, "home.example", "home-pw");
		platform_test::writeFile(
		    path("rc"), "[proxy_0]\nreg_identity=sip:ann@home.example\nreg_proxy=<sip:home.example;transport=tls>\n");
		std::string keychain =
		    R"({"carddav":[{"realm":"home.example","username":"ann","password":"home-pw","books":[]}]})";
		auto core = startCore(keychain);
		QCOMPARE(mOutcomes->text(), QString("sip:ann@home.example at sip:home.example;transport=tls: registered"));
		mOutcomes->outcomes.clear();
		const auto account = core->getAccountList().front();
		auto params = account->getParams()->clone();
		params->setServerAddress(Address::parse(server.toStdString()));
		auto identity = params->getIdentityAddress()->clone();
		identity->setDisplayName(displayName.toStdString());
		params->setIdentityAddress(identity);
		account->setParams(params);
		account->refreshRegister();
		settle(core);
		QTEST(mOutcomes->text(), "outcome");
		QCOMPARE(QByteArray::fromStdString(keychain).contains("home-pw"), kept);
		core->stop();
	}
};

ORVELLE_TEST(AccountCredentialsTest)
#include "AccountCredentialsTest.moc"
