// The SIP credential prompt: which requests of the core reach the password dialog, and what the
// answer writes into the core, from which thread.
#include "StartupSupport.h"

#include "WaitLimit.h"
#include <QQmlEngine>
#include <kestrova/auth_info.h>
#include <thread>

using namespace orvelle::test;

namespace {
struct Credentials {
	QString username;
	QString realm;
	QString domain;
	QStringList algorithms;
};

std::shared_ptr<kestrova::AuthInfo> authInfo(const Credentials &credentials) {
	auto info = std::make_shared<kestrova::AuthInfo>();
	info->setUsername(credentials.username.toStdString());
	info->setRealm(credentials.realm.toStdString());
	info->setDomain(credentials.domain.toStdString());
	std::list<std::string> algorithms;
	for (const QString &algorithm : credentials.algorithms)
		algorithms.push_back(algorithm.toStdString());
	info->setAlgorithms(algorithms);
	return info;
}

void request(const std::shared_ptr<kestrova::AuthInfo> &info, kestrova::AuthMethod method) {
	runInCoreThread([&] {
		const auto model = CoreModel::getInstance();
		emit model->authenticationRequested(model->getCore(), info, method);
	});
	settle();
}

void setSignedIn(bool signedIn) {
	QObject *service = app()->getEngine()->singletonInstance<QObject *>(qmlTypeId("Kestrova", 1, 0, "Tovik7"));
	QVERIFY(service);
	service->setProperty("signedIn", signedIn);
}

// The open password dialog of the main window, null when none is open.
QObject *passwordDialog() {
	for (QObject *dialog : app()->getMainWindow()->findChildren<QObject *>("passwordDialog"))
		if (dialog->property("opened").toBool()) return dialog;
	return nullptr;
}

void closePasswordDialog() {
	QMetaObject::invokeMethod(passwordDialog(), "close");
	QTRY_VERIFY_WITH_TIMEOUT(!passwordDialog(), waitLimit(5000));
}

// The credential calls made on the core, with the thread that made each.
QList<QPair<QString, std::thread::id>> credentialOperations() {
	QList<QPair<QString, std::thread::id>> result;
	for (const auto &operation : kestrova::sim::operations()) {
		const QString name = QString::fromStdString(operation.name);
		if (name == "AuthInfo::setPassword" || name == "Core::addAuthInfo" || name == "Core::refreshRegisters")
			result.append({name, operation.thread});
	}
	return result;
}

} // namespace

Q_DECLARE_METATYPE(Credentials)

class CredentialPromptTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		startProgram();
		// The main window asks for a SIP password again only while the user is signed in to the
		// service.
		setSignedIn(true);
	}
	void cleanupTestCase() {
		setSignedIn(false);
	}
	void cleanup() {
		if (passwordDialog()) closePasswordDialog();
	}

	// Signed out, a password request opens nothing and answers nothing.
	void signedOutRequestShowsNothing() {
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		registrar.password = "s3cret";
		kestrova::sim::setRegistrar("zone.example", registrar);
		setSignedIn(false);
		MessageCapture capture;
		const auto account = addAccount("sip:zoe@zone.example");
		QTRY_VERIFY_WITH_TIMEOUT(capture.count(QtInfoMsg, "Received HttpDigest") > 0, waitLimit(5000));
		settle();
		QVERIFY(!passwordDialog());
		setSignedIn(true);
		removeAccount(account);
	}

	void digestChallengeIsAnsweredInTheCoreThread() {
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		registrar.password = "s3cret";
		kestrova::sim::setRegistrar("digest.example", registrar);
		kestrova::sim::clearOperations();

		const auto account = addAccount("sip:alice@digest.example");
		QTRY_VERIFY_WITH_TIMEOUT(passwordDialog(), waitLimit(5000));
		QCOMPARE(passwordDialog()->property("identity").toString(), QString("alice"));
		QCOMPARE(passwordDialog()->property("domain").toString(), QString("digest.example"));
		QVERIFY(credentialOperations().isEmpty());

		QObject *dialog = passwordDialog();
		dialog->findChild<QObject *>("passwordField")->setProperty("text", "s3cret");
		QMetaObject::invokeMethod(dialog->findChild<QObject *>("connectionButton"), "clicked");
		const std::thread::id coreThread = coreThreadId();
		using Operation = QPair<QString, std::thread::id>;
		QTRY_COMPARE_WITH_TIMEOUT(credentialOperations(),
		                          (QList<Operation>{{"AuthInfo::setPassword", coreThread},
		                                            {"Core::addAuthInfo", coreThread},
		                                            {"Core::refreshRegisters", coreThread}}),
		                          waitLimit(5000));
		// The answer reaches the registrar: the account registers.
		QTRY_VERIFY_WITH_TIMEOUT(app()->getAccountList()->getHaveAccount(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&] {
			    for (const auto &mirror : app()->getAccountList()->getSharedList<AccountCore>())
				    if (mirror->getIdentityAddress() == "sip:alice@digest.example")
					    return mirror->getRegistrationState() == KestrovaEnums::RegistrationState::Ok;
			    return false;
		    }(),
		    waitLimit(5000));
		removeAccount(account);
	}

	void cancellingWritesNothing() {
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		registrar.password = "other";
		kestrova::sim::setRegistrar("cancel.example", registrar);
		kestrova::sim::clearOperations();
		const auto account = addAccount("sip:bob@cancel.example");
		QTRY_VERIFY_WITH_TIMEOUT(passwordDialog(), waitLimit(5000));
		closePasswordDialog();
		settle();
		QVERIFY(credentialOperations().isEmpty());
		removeAccount(account);
	}

	void requestsMatchAccounts_data() {
		QTest::addColumn<QStringList>("identities");
		QTest::addColumn<QList<Credentials>>("ownCredentials");
		QTest::addColumn<Credentials>("requested");
		QTest::addColumn<int>("method");
		QTest::addColumn<int>("prompts");
		const int digest = int(kestrova::AuthMethod::HttpDigest);
		QTest::newRow("identity") << QStringList{"sip:u1@m.example"} << QList<Credentials>{}
		                          << Credentials{"u1", "m.example", "m.example", {}} << digest << 1;
		QTest::newRow("identity, other domain") << QStringList{"sip:u1@m.example"} << QList<Credentials>{}
		                                        << Credentials{"u1", "o.example", "o.example", {}} << digest << 0;
		QTest::newRow("identity, user name in other case")
		    << QStringList{"sip:u1@m.example"} << QList<Credentials>{}
		    << Credentials{"U1", "m.example", "m.example", {}} << digest << 0;
		QTest::newRow("own credentials, other algorithms")
		    << QStringList{"sip:u2@n.example"} << QList<Credentials>{{"u2", "n.example", "n.example", {"MD5"}}}
		    << Credentials{"u2", "n.example", "n.example", {"SHA-256"}} << digest << 1;
		QTest::newRow("own credentials, never the identity")
		    << QStringList{"sip:u3@p.example"} << QList<Credentials>{{"u3", "other-realm", "p.example", {}}}
		    << Credentials{"u3", "p.example", "p.example", {}} << digest << 0;
		QTest::newRow("two matching accounts")
		    << QStringList{"sip:u4@q.example", "sip:u4@q.example"} << QList<Credentials>{}
		    << Credentials{"u4", "q.example", "q.example", {}} << digest << 1;
		QTest::newRow("bearer") << QStringList{"sip:u5@r.example"} << QList<Credentials>{}
		                        << Credentials{"u5", "r.example", "r.example", {}} << int(kestrova::AuthMethod::Bearer)
		                        << 0;
		QTest::newRow("no account") << QStringList{} << QList<Credentials>{}
		                            << Credentials{"u6", "s.example", "s.example", {}} << digest << 0;
	}
	void requestsMatchAccounts() {
		QFETCH(QStringList, identities);
		QFETCH(QList<Credentials>, ownCredentials);
		QFETCH(Credentials, requested);
		QFETCH(int, method);
		QFETCH(int, prompts);
		std::vector<std::shared_ptr<kestrova::Account>> accounts;
		for (const QString &identity : identities)
			accounts.push_back(addAccount(identity));
		runInCoreThread([&] {
			for (const Credentials &credentials : ownCredentials)
				CoreModel::getInstance()->getCore()->addAuthInfo(authInfo(credentials));
		});
		settle();

		MessageCapture capture;
		request(authInfo(requested), kestrova::AuthMethod(method));
		QCOMPARE(capture.count(QtInfoMsg, "Received HttpDigest"), prompts);
		QCOMPARE(passwordDialog() != nullptr, prompts > 0);

		runInCoreThread([] { CoreModel::getInstance()->getCore()->clearAllAuthInfo(); });
		for (const auto &account : accounts)
			removeAccount(account);
	}

	void requestBeforeTheMainWindowIsMatchedWhenItComes() {
		QPointer<QQuickWindow> window = app()->getMainWindow();
		const auto kept = addAccount("sip:u7@t.example");
		const auto removed = addAccount("sip:u8@t.example");
		settle();
		MessageCapture capture;
		app()->setMainWindow(nullptr);
		request(authInfo({"u7", "t.example", "t.example", {}}), kestrova::AuthMethod::HttpDigest);
		request(authInfo({"u8", "t.example", "t.example", {}}), kestrova::AuthMethod::HttpDigest);
		QCOMPARE(capture.count(QtInfoMsg, "Received HttpDigest"), 0);
		// Matched again against the accounts of the moment the window comes: u8 is gone by then.
		removeAccount(removed);
		app()->setMainWindow(window);
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtInfoMsg, "Received HttpDigest"), 1, waitLimit(5000));
		settle();
		QCOMPARE(capture.count(QtInfoMsg, "Received HttpDigest"), 1);
		QCOMPARE(passwordDialog()->property("identity").toString(), QString("u7"));
		removeAccount(kept);
	}
};

ORVELLE_TEST(CredentialPromptTest)
#include "CredentialPromptTest.moc"
