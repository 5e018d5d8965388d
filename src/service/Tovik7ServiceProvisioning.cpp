// The SIP line: the enrollment document's values, then the account, its credentials and its
// registration written into the telephony core in the core thread; and the line's number.
#include "Tovik7Service.h"

#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <kestrova/kestrova.h>

namespace {
constexpr int LineExpires = 3600;

// What the core-thread step carries: plain copies only.
struct LineValues {
	std::string identity;
	std::string username;
	std::string domain;
	std::string realm;
	std::string ha1;
	std::string displayName;
	std::string proxyHost;
};

// Writes the line into the core (core thread); false when the identity is no SIP address there.
bool provisionLine(const LineValues &line) {
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	if (!core) return false;
	// Credentials stay out of the configuration file.
	core->getConfig()->setInt("sip", "store_auth_info", 0);
	const auto factory = kestrova::Factory::get();
	const auto identity = factory->createAddress(line.identity);
	if (!identity) return false;
	identity->setDisplayName(line.displayName);

	const auto params = core->createAccountParams();
	params->setIdentityAddress(identity);
	params->setServerAddress(factory->createAddress("sip:" + line.proxyHost + ";transport=tls"));
	params->setRoutesAddresses({factory->createAddress("sip:" + line.proxyHost + ";transport=tls;lr")});
	params->enableRegister(true);
	params->setExpires(LineExpires);
	params->setPushNotificationAllowed(false);
	const auto authInfo = factory->createAuthInfo(line.username, "", "", line.ha1, line.realm, line.domain, "MD5");

	std::shared_ptr<kestrova::Account> account;
	for (const auto &candidate : core->getAccountList()) {
		const auto candidateIdentity = candidate->getParams()->getIdentityAddress();
		if (candidateIdentity && candidateIdentity->weakEqual(identity)) {
			account = candidate;
			break;
		}
	}
	if (account) {
		if (const auto previous = account->findAuthInfo()) core->removeAuthInfo(previous);
		core->addAuthInfo(authInfo);
		account->setParams(params);
	} else {
		account = core->createAccount(params);
		core->addAuthInfo(authInfo);
		core->addAccount(account);
	}
	core->setDefaultAccount(account);
	account->refreshRegister();
	return true;
}
} // namespace

void Tovik7Service::installEnrollment(const QByteArray &document) {
	// Sections hold entries; an entry holds text only. Entries outside a section fall under "".
	QHash<QString, QString> values; // "section/entry" → text
	QString section;
	QXmlStreamReader xml(document);
	while (!xml.atEnd() && !xml.hasError()) {
		xml.readNext();
		if (xml.isStartElement() && xml.name() == u"section") {
			section = xml.attributes().value("name").toString();
		} else if (xml.isEndElement() && xml.name() == u"section") {
			section.clear();
		} else if (xml.isStartElement() && xml.name() == u"entry") {
			const QString key = xml.attributes().value("name").toString();
			const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
			if (!xml.hasError()) values.insert(section + '/' + key, text);
		}
	}
	if (xml.hasError()) {
		fail(QStringLiteral("Invalid phone provisioning XML."));
		return;
	}
	installSip(values.value("proxy_0/reg_identity"), values.value("auth_info_0/username"),
	           values.value("auth_info_0/domain"), values.value("auth_info_0/realm"), values.value("auth_info_0/ha1"));
}

void Tovik7Service::installSip(QString identity, const QString &username, const QString &domain, const QString &realm,
                               const QString &ha1) {
	static const QRegularExpression Ha1Pattern(QStringLiteral("^[a-fA-F0-9]{32}$"));
	if (identity.isEmpty() || username.isEmpty() || domain.isEmpty() || realm.isEmpty() ||
	    !Ha1Pattern.match(ha1).hasMatch()) {
		fail(QStringLiteral("Incomplete phone provisioning."));
		return;
	}
	const auto address = kestrova::Factory::get()->createAddress(UtilsBase::appStringToCoreString(identity));
	if (!address) {
		fail(QStringLiteral("Invalid SIP identity."));
		return;
	}
	identity = UtilsBase::coreStringToAppString(address->asStringUriOnly());
	mLineIdentity = identity;
	mSession.insert("sip_identity", identity);
	mCallStatus = QStringLiteral("Registering…");

	const LineValues line{UtilsBase::appStringToCoreString(identity),
	                      UtilsBase::appStringToCoreString(username),
	                      UtilsBase::appStringToCoreString(domain),
	                      UtilsBase::appStringToCoreString(realm),
	                      UtilsBase::appStringToCoreString(ha1),
	                      UtilsBase::appStringToCoreString(mDisplayName),
	                      UtilsBase::appStringToCoreString(mEndpoints.sipProxyHost)};
	const int epoch = currentEpoch();
	const std::shared_ptr<const std::atomic<int>> epochNow = mEpoch;
	const QPointer<Tovik7Service> self(this);
	const bool posted = ThreadHandoff::post(CoreModel::getInstance().get(), [line, epoch, epochNow, self] {
		if (epochNow->load(std::memory_order_acquire) != epoch) return;
		const bool done = provisionLine(line);
		ThreadHandoff::post(
		    QCoreApplication::instance(),
		    [self, epoch, done] {
			    // A sign-out meanwhile, or a newer sign-in, owns the state now.
			    if (!self || self->currentEpoch() != epoch) return;
			    if (done)
				    self->onLineProvisioned();
			    else
				    self->fail(QStringLiteral("Invalid SIP identity."));
		    },
		    Qt::QueuedConnection);
	});
	if (!posted) fail(QStringLiteral("Tovik7 sign-in is unavailable. Please try again."));
}

void Tovik7Service::onLineProvisioned() {
	mSignedIn = true;
	mBusy = false;
	saveSession();
	emit changed();
	emit authenticated();
	bootstrap();
}

void Tovik7Service::refreshLineNumber() {
	if (!mSignedIn || mLineNumberPending) return;
	mLineNumberPending = true;
	api(
	    "provisioning",
	    [this](bool ok, const QJsonValue &data) {
		    mLineNumberPending = false;
		    if (!ok) return;
		    const QJsonObject sip = data.toObject().value("sip").toObject();
		    const QString number = sip.value("identity").toString() == mLineIdentity
		                               ? sip.value("active_number").toString().trimmed()
		                               : QString();
		    if (number == mActiveNumber) return;
		    mActiveNumber = number;
		    emit changed();
	    },
	    true);
}
