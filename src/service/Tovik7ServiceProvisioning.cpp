// The SIP line: the enrollment document's values, then the account, its credentials and its
// registration written into the telephony core in the core thread; and the line's number.
#include "Tovik7Service.h"

#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <kestrova/kestrova.h>
#include <list>

namespace {
constexpr int LineExpires = 3600;
// The mark of the account the service's sign-in made, kept with it across restarts: the sign-in
// changes, and the sign-out removes, that account only.
constexpr auto &LineOwnerParam = AccountModel::ServiceLineOwnerParam;
constexpr auto &LineOwner = AccountModel::ServiceLineOwner;
// The identity of the user's account that was the default when the line came, kept with the line
// for its sign-out to give the default back to.
constexpr char DefaultBeforeParam[] = "orvelle_default_before";

const TranslatedText LineOutsideDomain{
    QT_TRANSLATE_NOOP("Tovik7Service", "tovik7_line_outside_domain"),
    "Tovik7 named %1 as your phone line, which is no Tovik7 address: the line was not set up.", "Tovik7Service"};
const TranslatedText LineIsOwnAccount{
    QT_TRANSLATE_NOOP("Tovik7Service", "tovik7_line_is_own_account"),
    "Your phone line %1 is an account you added yourself: Orvelle left it as it is and did not set up the Tovik7 "
    "line. Remove that account in the settings to use the line.",
    "Tovik7Service"};
const TranslatedText LineTakesOwnCredential{
    QT_TRANSLATE_NOOP("Tovik7Service", "tovik7_line_takes_own_credential"),
    "Tovik7 gave your phone line %1 the sign-in of %2, an account you added yourself: Orvelle left that account as "
    "it is and did not set up the Tovik7 line.",
    "Tovik7Service"};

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

std::string serverOf(const std::string &proxyHost) {
	return "sip:" + proxyHost + ";transport=tls";
}
std::string routeOf(const std::string &proxyHost) {
	return "sip:" + proxyHost + ";transport=tls;lr";
}

// Whether the account is the service's line: marked so, or made by an earlier version's sign-in,
// which marked nothing but left exactly the line's server, route and push switch.
bool isServiceLine(const kestrova::Account &account, const std::string &proxyHost) {
	const auto params = account.getParams();
	const std::string owner = params->getCustomParam(LineOwnerParam);
	if (!owner.empty()) return owner == LineOwner;
	const auto same = [](const std::shared_ptr<const kestrova::Address> &address, const std::string &text) {
		const auto expected = kestrova::Factory::get()->createAddress(text);
		return address && expected && address->asStringUriOnly() == expected->asStringUriOnly();
	};
	const auto routes = params->getRoutesAddresses();
	return same(params->getServerAddress(), serverOf(proxyHost)) && routes.size() == 1 &&
	       same(routes.front(), routeOf(proxyHost)) && !params->getPushNotificationAllowed();
}

std::string identityOf(const kestrova::Account &account) {
	const auto address = account.getParams()->getIdentityAddress();
	return address ? address->asStringUriOnly() : std::string();
}

// The default to give back at the sign-out: what the line already kept (a restored session), else
// the default now when it is the user's (or what a line left from before kept).
std::string defaultBefore(const kestrova::Core &core, const std::shared_ptr<kestrova::Account> &line,
                          const std::string &proxyHost) {
	if (line) {
		const std::string kept = line->getParams()->getCustomParam(DefaultBeforeParam);
		if (!kept.empty()) return kept;
	}
	const auto current = core.getDefaultAccount();
	if (!current || current == line) return {};
	return isServiceLine(*current, proxyHost) ? current->getParams()->getCustomParam(DefaultBeforeParam)
	                                          : identityOf(*current);
}

// Before the lines go: when calls leave through one of them, they leave again through the account
// that was the default before the sign-in, or, that one gone, through the first account left. A
// default the user chose among their own accounts stays.
void giveBackDefault(kestrova::Core &core, const std::list<std::shared_ptr<kestrova::Account>> &lines) {
	const auto current = core.getDefaultAccount();
	if (!current || std::find(lines.cbegin(), lines.cend(), current) == lines.cend()) return;
	const std::string before = current->getParams()->getCustomParam(DefaultBeforeParam);
	std::shared_ptr<kestrova::Account> next;
	for (const auto &account : core.getAccountList()) {
		if (std::find(lines.cbegin(), lines.cend(), account) != lines.cend()) continue;
		if (!before.empty() && identityOf(*account) == before) {
			next = account;
			break;
		}
		if (!next) next = account;
	}
	if (next) core.setDefaultAccount(next);
}

enum class LineOutcome { Provisioned, NoAddress, UsersOwn, UsersCredential };
struct LineResult {
	LineOutcome outcome;
	std::string account; // the user's account a refused line's credential would have been
};

// Writes the line into the core (core thread). An account of the same identity that is not the
// service's is the user's own: it is left as it is, and the line is not made. So is one whose
// credential an account of the user's would take for its own. The line becomes the default only
// when the user has no account of their own: calls keep leaving through the one they chose.
LineResult provisionLine(const LineValues &line) {
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	if (!core) return {LineOutcome::NoAddress, {}};
	const auto factory = kestrova::Factory::get();
	const auto identity = factory->createAddress(line.identity);
	if (!identity) return {LineOutcome::NoAddress, {}};
	identity->setDisplayName(line.displayName);
	const auto authInfo = factory->createAuthInfo(line.username, "", "", line.ha1, line.realm, line.domain, "MD5");

	std::shared_ptr<kestrova::Account> account;
	bool usersOwn = false;
	bool hasOwnAccount = false;
	std::string credentialOf;
	for (const auto &candidate : core->getAccountList()) {
		const auto candidateIdentity = candidate->getParams()->getIdentityAddress();
		if (!candidateIdentity) continue;
		const bool serviceLine = isServiceLine(*candidate, line.proxyHost);
		hasOwnAccount = hasOwnAccount || !serviceLine;
		if (!candidateIdentity->weakEqual(identity)) {
			if (!serviceLine && credentialOf.empty() && candidate->mayUseAuthInfo(*authInfo))
				credentialOf = candidateIdentity->asStringUriOnly();
			continue;
		}
		if (!serviceLine) {
			usersOwn = true;
		} else if (!account) {
			account = candidate;
		}
	}
	if (usersOwn) return {LineOutcome::UsersOwn, {}};
	if (!credentialOf.empty()) return {LineOutcome::UsersCredential, credentialOf};
	// Credentials stay out of the configuration file.
	core->getConfig()->setInt("sip", "store_auth_info", 0);

	const auto params = core->createAccountParams();
	params->setIdentityAddress(identity);
	params->setServerAddress(factory->createAddress(serverOf(line.proxyHost)));
	params->setRoutesAddresses({factory->createAddress(routeOf(line.proxyHost))});
	params->enableRegister(true);
	params->setExpires(LineExpires);
	params->setPushNotificationAllowed(false);
	params->addCustomParam(LineOwnerParam, LineOwner);
	if (const std::string before = defaultBefore(*core, account, line.proxyHost); !before.empty())
		params->addCustomParam(DefaultBeforeParam, before);

	if (account) {
		if (const auto previous = account->findAuthInfo()) core->removeAuthInfo(previous);
		core->addAuthInfo(authInfo);
		account->setParams(params);
	} else {
		account = core->createAccount(params);
		core->addAuthInfo(authInfo);
		core->addAccount(account);
	}
	if (!hasOwnAccount) core->setDefaultAccount(account);
	account->refreshRegister();
	return {LineOutcome::Provisioned, {}};
}
} // namespace

void Tovik7Service::removeLineAccounts(const QString &identity, const QString &proxyHost) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	ThreadHandoff::post(driver.get(), [identity = UtilsBase::appStringToCoreString(identity),
	                                   proxyHost = UtilsBase::appStringToCoreString(proxyHost)] {
		const auto core = CoreModel::getInstance() ? CoreModel::getInstance()->getCore() : nullptr;
		if (!core) return;
		std::list<std::shared_ptr<kestrova::Account>> lines;
		for (const auto &account : core->getAccountList()) {
			// Every line the sign-in marked, an earlier line of another identity among them; of the
			// unmarked lines of an earlier version's sign-in, the one of this identity.
			const bool marked = account->getParams()->getCustomParam(LineOwnerParam) == LineOwner;
			if (marked || (identityOf(*account) == identity && isServiceLine(*account, proxyHost)))
				lines.push_back(account);
		}
		giveBackDefault(*core, lines);
		for (const auto &account : lines) {
			if (const auto authInfo = account->findAuthInfo()) core->removeAuthInfo(authInfo);
			core->removeAccount(account);
		}
	});
}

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
	if (!mEndpoints.ownsSipDomain(UtilsBase::coreStringToAppString(address->getDomain()))) {
		fail(LineOutsideDomain.translated().arg(identity));
		return;
	}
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
		const LineResult result = provisionLine(line);
		ThreadHandoff::post(
		    QCoreApplication::instance(),
		    [self, epoch, result] {
			    // A sign-out meanwhile, or a newer sign-in, owns the state now.
			    if (!self || self->currentEpoch() != epoch) return;
			    switch (result.outcome) {
			    case LineOutcome::Provisioned:
				    self->onLineProvisioned();
				    break;
			    case LineOutcome::NoAddress:
				    self->fail(QStringLiteral("Invalid SIP identity."));
				    break;
			    case LineOutcome::UsersOwn:
				    self->onLineRefused(LineIsOwnAccount.translated().arg(self->mLineIdentity));
				    break;
			    case LineOutcome::UsersCredential:
				    self->onLineRefused(LineTakesOwnCredential.translated().arg(
				        self->mLineIdentity, UtilsBase::coreStringToAppString(result.account)));
				    break;
			    }
		    },
		    Qt::QueuedConnection);
	});
	if (!posted) fail(QStringLiteral("Tovik7 sign-in is unavailable. Please try again."));
}

void Tovik7Service::onLineRefused(const QString &text) {
	// No line: the account of that identity is the user's, and what it shows is not the line's.
	mLineIdentity.clear();
	mSession.remove("sip_identity");
	mCallStatus = QStringLiteral("Offline");
	fail(text);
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
