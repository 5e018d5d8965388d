// The LDAP server model against a started driver: a new server's defaults, the setter rule
// (an equal value writes and says nothing), values that reach the core only on save (the debug
// flag too) and come back on revert, and save/remove as the core sees them (registration, values
// kept across the re-made directory, the LDAP cache dropped).
#include "DriverFixture.h"

#include "app/utils/Utils.h"
#include "model/directory/LdapModel.h"

using namespace orvelle::test;

namespace {
using Directory = std::shared_ptr<kestrova::RemoteContactDirectory>;

// One parameter: how to write a new value and read it back as text.
struct Parameter {
	std::function<void(LdapModel &)> write;
	std::function<QString(const LdapModel &)> read;
	QString expected;
};

QHash<QString, Parameter> parameters() {
	using Auth = kestrova::Ldap::AuthMethod;
	using Cert = kestrova::Ldap::CertVerificationMode;
	return {
	    {"enabledChanged",
	     {[](LdapModel &m) { m.setEnabled(false); }, [](const LdapModel &m) { return QString::number(m.getEnabled()); },
	      "0"}},
	    {"serverUrlChanged",
	     {[](LdapModel &m) { m.setServerUrl("ldap://h.test/"); }, [](const LdapModel &m) { return m.getServerUrl(); },
	      "ldap://h.test/"}},
	    {"bindDnChanged",
	     {[](LdapModel &m) { m.setBindDn("cn=admin,dc=test"); }, [](const LdapModel &m) { return m.getBindDn(); },
	      "cn=admin,dc=test"}},
	    {"passwordChanged",
	     {[](LdapModel &m) { m.setPassword("sécret"); }, [](const LdapModel &m) { return m.getPassword(); }, "sécret"}},
	    {"authMethodChanged",
	     {[](LdapModel &m) { m.setAuthMethod(Auth::Anonymous); },
	      [](const LdapModel &m) { return QString::number(int(m.getAuthMethod())); }, "0"}},
	    {"tlsChanged",
	     {[](LdapModel &m) { m.setTls(false); }, [](const LdapModel &m) { return QString::number(m.getTls()); }, "0"}},
	    {"serverCertificatesVerificationModeChanged",
	     {[](LdapModel &m) { m.setServerCertificatesVerificationMode(Cert::Disabled); },
	      [](const LdapModel &m) { return QString::number(int(m.getServerCertificatesVerificationMode())); }, "0"}},
	    {"baseObjectChanged",
	     {[](LdapModel &m) { m.setBaseObject("dc=test"); }, [](const LdapModel &m) { return m.getBaseObject(); },
	      "dc=test"}},
	    {"filterChanged",
	     {[](LdapModel &m) { m.setFilter("(uid=%s)"); }, [](const LdapModel &m) { return m.getFilter(); }, "(uid=%s)"}},
	    {"limitChanged",
	     {[](LdapModel &m) { m.setLimit(7); }, [](const LdapModel &m) { return QString::number(m.getLimit()); }, "7"}},
	    {"timeoutChanged",
	     {[](LdapModel &m) { m.setTimeout(9); }, [](const LdapModel &m) { return QString::number(m.getTimeout()); },
	      "9"}},
	    {"delayChanged",
	     {[](LdapModel &m) { m.setDelay(300); }, [](const LdapModel &m) { return QString::number(m.getDelay()); },
	      "300"}},
	    {"minCharactersChanged",
	     {[](LdapModel &m) { m.setMinCharacters(3); },
	      [](const LdapModel &m) { return QString::number(m.getMinCharacters()); }, "3"}},
	    {"nameAttributeChanged",
	     {[](LdapModel &m) { m.setNameAttribute("sn,givenName"); },
	      [](const LdapModel &m) { return m.getNameAttribute(); }, "sn,givenName"}},
	    {"sipAttributeChanged",
	     {[](LdapModel &m) { m.setSipAttribute("mail"); }, [](const LdapModel &m) { return m.getSipAttribute(); },
	      "mail"}},
	    {"sipDomainChanged",
	     {[](LdapModel &m) { m.setSipDomain("sip.test"); }, [](const LdapModel &m) { return m.getSipDomain(); },
	      "sip.test"}},
	};
}
} // namespace

class LdapModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<LdapModel> mModel;
	std::unique_ptr<SignalRecorder> mSignals;

	std::shared_ptr<kestrova::Core> core() const {
		return mFixture->core();
	}
	void on(const std::function<void(LdapModel &)> &fn) {
		runInCoreThread([&] { fn(*mModel); });
	}
	template <class R> R read(const std::function<R(const LdapModel &)> &fn) {
		return inCore<R>([&] { return fn(*mModel); });
	}
	std::list<Directory> directories() {
		return inCore<std::list<Directory>>([this] { return core()->getRemoteContactDirectories(); });
	}
	void makeCache() {
		runInCoreThread([this] {
			auto cache = core()->createFriendList();
			cache->setDisplayName("ldap_friends");
			core()->addFriendList(cache);
		});
	}
	bool hasCache() {
		return inCore<bool>([this] { return bool(core()->getFriendListByName("ldap_friends")); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mModel = inCore<std::shared_ptr<LdapModel>>([] { return Utils::makeQObject_ptr<LdapModel>(nullptr); });
		mSignals = std::make_unique<SignalRecorder>(mModel.get());
	}
	void cleanup() {
		mSignals.reset();
		runInCoreThread([this] { mModel.reset(); });
		mFixture.reset();
	}

	void newServerDefaults() {
		QVERIFY(read<bool>([](const LdapModel &m) { return m.getEnabled() && m.getTls() && !m.getDebug(); }));
		QCOMPARE(read<int>([](const LdapModel &m) { return m.getDelay(); }), 2000);
		QCOMPARE(read<int>([](const LdapModel &m) { return m.getTimeout(); }), 5);
		QCOMPARE(read<int>([](const LdapModel &m) { return m.getLimit(); }), 50);
		QCOMPARE(read<int>([](const LdapModel &m) { return m.getMinCharacters(); }), 0);
		// A new server verifies the server's certificate.
		QCOMPARE(read<int>([](const LdapModel &m) { return int(m.getServerCertificatesVerificationMode()); }),
		         int(kestrova::Ldap::CertVerificationMode::Enabled));
		QVERIFY(directories().empty());
	}

	void settersWriteAndAnnounceOnlyChanges_data() {
		QTest::addColumn<QString>("signal");
		for (const QString &name : parameters().keys())
			QTest::newRow(qPrintable(name)) << name;
	}
	void settersWriteAndAnnounceOnlyChanges() {
		QFETCH(QString, signal);
		const Parameter parameter = parameters().value(signal);
		const QString before = read<QString>(parameter.read);
		QVERIFY(before != parameter.expected);
		on(parameter.write);
		QCOMPARE(read<QString>(parameter.read), parameter.expected);
		QCOMPARE(mSignals->take(), QStringList{signal});
		on(parameter.write);
		QCOMPARE(mSignals->take(), QStringList());
		QVERIFY(directories().empty()); // no setter registers the server
	}

	// Regression: the debug switch saved the whole form at once, the values typed but not saved
	// with it. It waits for the save like every other value.
	void debugWaitsForTheSave() {
		makeCache();
		on([](LdapModel &m) {
			m.setServerUrl("ldap://typed.test/");
			m.setDebug(true);
		});
		QCOMPARE(mSignals->take(), (QStringList{"serverUrlChanged", "debugChanged"}));
		QVERIFY(directories().empty());
		QVERIFY(hasCache());
		QVERIFY(read<bool>([](const LdapModel &m) { return m.getDebug(); }));
		on([](LdapModel &m) { m.setDebug(true); });
		QCOMPARE(mSignals->take(), QStringList());
		on([](LdapModel &m) { m.save(); });
		QCOMPARE(mSignals->take(), QStringList{"saved"});
		const auto registered = directories();
		QCOMPARE(registered.size(), size_t(1));
		QCOMPARE(registered.front()->getLdapRemoteContactDirectory()->getDebugLevel(),
		         kestrova::Ldap::DebugLevel::Verbose);
		QVERIFY(!hasCache());
	}

	// Regression: every setter wrote into the directory the core searches and saves. A model's
	// values are its own until save(); revert() brings back the saved ones, each change announced.
	void valuesReachTheCoreOnlyOnSave_data() {
		QTest::addColumn<QString>("signal");
		for (const QString &name : parameters().keys())
			QTest::newRow(qPrintable(name)) << name;
	}
	void valuesReachTheCoreOnlyOnSave() {
		QFETCH(QString, signal);
		const Parameter parameter = parameters().value(signal);
		on([](LdapModel &m) {
			m.setServerUrl("ldap://saved.test/");
			m.save();
		});
		const auto model = [this](const Directory &directory) {
			return inCore<std::shared_ptr<LdapModel>>([&] { return Utils::makeQObject_ptr<LdapModel>(directory); });
		};
		const auto value = [](const std::shared_ptr<LdapModel> &of, const Parameter &parameter) {
			return inCore<QString>([&] { return parameter.read(*of); });
		};
		const Directory saved = directories().front();
		const auto edited = model(saved);
		SignalRecorder edits(edited.get());
		const QString before = value(edited, parameter);
		runInCoreThread([&] { parameter.write(*edited); });
		QCOMPARE(value(edited, parameter), parameter.expected);
		// The core's directory holds the saved value still.
		QCOMPARE(directories(), std::list<Directory>{saved});
		QCOMPARE(value(model(saved), parameter), before);
		edits.take();
		runInCoreThread([&] { edited->revert(); });
		// The stored password comes back unannounced: it never goes to the mirror.
		QCOMPARE(edits.take(), signal == "passwordChanged" ? QStringList() : QStringList{signal});
		QCOMPARE(value(edited, parameter), before);
		runInCoreThread([&] {
			parameter.write(*edited);
			edited->save();
		});
		QCOMPARE(value(model(directories().front()), parameter), parameter.expected);
	}

	void saveKeepsEveryValueAndDropsTheLdapCache() {
		const auto values = parameters();
		on([&](LdapModel &m) {
			for (const auto &parameter : values)
				parameter.write(m);
		});
		mSignals->take();
		makeCache();
		on([](LdapModel &m) { m.save(); });
		QCOMPARE(mSignals->take(), QStringList{"saved"});
		QVERIFY(!hasCache());
		auto registered = directories();
		QCOMPARE(registered.size(), size_t(1));
		const Directory first = registered.front();
		QCOMPARE(read<Directory>([](const LdapModel &m) { return m.getDirectory(); }), first);
		for (auto it = values.begin(); it != values.end(); ++it)
			QCOMPARE(read<QString>(it->read), it->expected);

		// A second save makes the directory again: one registered, a new object.
		on([](LdapModel &m) { m.save(); });
		QCOMPARE(mSignals->take(), QStringList{"saved"});
		registered = directories();
		QCOMPARE(registered.size(), size_t(1));
		QVERIFY(registered.front() != first);
		QCOMPARE(registered.front()->getServerUrl(), std::string("ldap://h.test/"));
		QCOMPARE(registered.front()->getTimeout(), 9u);
	}

	void removeThenSaveRegistersAgain() {
		// Removing a server the core never held is harmless.
		on([](LdapModel &m) { m.remove(); });
		QCOMPARE(mSignals->take(), QStringList{"removed"});
		on([](LdapModel &m) {
			m.setServerUrl("ldap://again.test/");
			m.save();
		});
		QCOMPARE(directories().size(), size_t(1));
		makeCache();
		on([](LdapModel &m) { m.remove(); });
		QVERIFY(directories().empty());
		QVERIFY(hasCache()); // removal leaves the cache alone
		QCOMPARE(read<QString>([](const LdapModel &m) { return m.getServerUrl(); }), QString("ldap://again.test/"));
		mSignals->take();
		on([](LdapModel &m) { m.save(); });
		QCOMPARE(mSignals->take(), QStringList{"saved"});
		const auto registered = directories();
		QCOMPARE(registered.size(), size_t(1));
		QCOMPARE(registered.front()->getServerUrl(), std::string("ldap://again.test/"));
	}
};

ORVELLE_TEST(LdapModelTest)
#include "LdapModelTest.moc"
