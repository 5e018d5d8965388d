// The account mirror: construction from the account, its values, the registration display,
// presence and removal. setSelf's connections are in AccountCoreWiring.cpp, editing with save
// and undo in AccountCoreEditing.cpp.
#include "AccountCore.h"

#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <iterator>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/dial_plan.h>
#include <kestrova/factory.h>
#include <kestrova/nat_policy.h>

// Builds the UI-side copy of an account in the core thread, where the account may be read, then
// answers getters from plain members so that the UI need not touch the account itself. Model
// reports come in through the on...Changed methods: those that use update() stay silent on an
// equal value, while registration, presence and voicemail reports are announced each time.
// Requests travel the other way, as l-signals or, for removal, over the model connection. Both
// directions depend on create(), which joins the mirror to its model once a shared pointer to it
// exists.
DEFINE_ABSTRACT_OBJECT(AccountCore)

namespace {
QString text(const std::string &value) {
	return UtilsBase::coreStringToAppString(value);
}
// Null reads as an empty string, so the constructor can pass optional addresses without checking
// them.
QString fullText(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? text(address->asString()) : QString();
}
QString uriText(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? text(address->asStringUriOnly()) : QString();
}

const QStringList Transports{"UDP", "TCP", "TLS", "DTLS"};

// How a registration state reads: text ids (context "AccountCore"; " " for none), style colour.
struct RegistrationDisplay {
	// QT_TRANSLATE_NOOP only marks the id for the translation tools and leaves the literal in
	// place; translated() looks it up when the text is read.
	const char *text;
	const char *explained;
	const char *color;
};
constexpr RegistrationDisplay Cleared = {
    QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_cleared"),
    QT_TRANSLATE_NOOP("AccountCore", "manage_account_status_cleared_summary"), "warning_600"};
constexpr RegistrationDisplay InProgress = {
    QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_progress"), " ", "main2_500_main"};
// Indexed by KestrovaEnums::RegistrationState.
constexpr RegistrationDisplay RegistrationDisplays[] = {
    Cleared,
    InProgress,
    {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_connected"),
     QT_TRANSLATE_NOOP("AccountCore", "manage_account_status_connected_summary"), "success_500_main"},
    Cleared,
    {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_failed"),
     QT_TRANSLATE_NOOP("AccountCore", "manage_account_status_failed_summary"), "danger_500_main"},
    {QT_TRANSLATE_NOOP("AccountCore", "drawer_menu_account_connection_status_refreshing"), " ", "main2_500_main"},
};
constexpr RegistrationDisplay Unknown = {" ", " ", " "};

// The table has six entries, so states 0 to 5 pick one and a value such as 6 or -1 falls back to
// Unknown instead of reading outside the array. A new state needs its entry at the matching
// position.
const RegistrationDisplay &displayOf(KestrovaEnums::RegistrationState state) {
	const int index = int(state);
	return index >= 0 && index < int(std::size(RegistrationDisplays)) ? RegistrationDisplays[index] : Unknown;
}

// Compares the characters, not the pointers, because equal literals need not share an address. The
// blank is returned as it is and never looked up as a text id.
QString translated(const char *id) {
	return qstrcmp(id, " ") == 0 ? QStringLiteral(" ") : QCoreApplication::translate("AccountCore", id);
}
} // namespace

QSharedPointer<AccountCore> AccountCore::create(const std::shared_ptr<kestrova::Account> &account) {
	// The constructor runs in the calling core thread; the object then belongs to the
	// application's thread. setSelf comes last because it needs the shared pointer, which does not
	// exist while the constructor runs.
	auto me = ThreadHandoff::shareInThreadOf(new AccountCore(account), QCoreApplication::instance());
	me->setSelf(me);
	return me;
}

AccountCore::AccountCore() : QObject(nullptr), mTransports(Transports) {
	// Shared pointers own the mirror, so the QML engine must not collect it when a script lets go
	// of it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// The blank entry takes index 0 and is the selected plan until a calling code matches.
	mDialPlans.append(UtilsBase::createDialPlanVariant("", " "));
	mDialPlan = mDialPlans.front().toMap();
}

// The account must not be null: it is read without a check. Delegating first puts the transports
// and the blank dial plan in place before the account's values are added.
AccountCore::AccountCore(const std::shared_ptr<kestrova::Account> &account) : AccountCore() {
	Thread::mustBeInKestrovaThread(getClassName());
	const auto core = CoreModel::getInstance() ? CoreModel::getInstance()->getCore() : nullptr;
	mContactAddress = uriText(account->getContactAddress());
	// A clone, so that the identity can be changed below without touching the account until
	// setParams.
	auto params = account->getParams()->clone();
	const auto identity = params->getIdentityAddress();
	mIdentityAddress = uriText(identity);
	mPictureUri = text(params->getPictureUri());
	mRegistrationState = KestrovaEnums::fromKestrova(account->getState());
	mIsDefaultAccount = core && core->getDefaultAccount() == account;
	// One total for both kinds: 2 missed calls and 3 unread messages give 5.
	mUnreadNotifications = account->getMissedCallsCount() + account->getUnreadChatMessageCount();
	mDisplayName = identity ? text(identity->getDisplayName()) : QString();
	mPublishEnabled = params->publishEnabled();
	if (mDisplayName.isEmpty() && identity) {
		// Named once for good: the account keeps the name the program shows for it.
		mDisplayName = ToolModel::getDisplayName(identity);
		// The name goes into a copy of the address, the copy into the cloned parameters, and those
		// into the account; without the last step only this mirror would have the name.
		auto named = identity->clone();
		named->setDisplayName(UtilsBase::appStringToCoreString(mDisplayName));
		params->setIdentityAddress(named);
		account->setParams(params);
	}
	mRegisterEnabled = params->registerEnabled();
	mMwiServerAddress = fullText(params->getMwiServerAddress());
	mTransport = mirrorValue(params->getTransport());
	mRegistrarUri = fullText(params->getServerAddress());
	const auto routes = params->getRoutesAddresses();
	// Only the first route is mirrored; an account without routes shows an empty proxy.
	mOutboundProxyUri = routes.empty() ? QString() : fullText(routes.front());
	auto policy = params->getNatPolicy();
	// An account without a policy shows the values of a newly created one, which is read here but
	// not put into the parameters. If no core can create it, the server stays empty and ICE is
	// off.
	if (!policy) policy = account->getCore() ? account->getCore()->createNatPolicy() : nullptr;
	mStunServer = policy ? text(policy->getStunServer()) : QString();
	mIceEnabled = policy && policy->iceEnabled();
	mAvpfEnabled = account->avpfEnabled();
	mBundleModeEnabled = params->rtpBundleEnabled();
	mExpire = params->getExpires();
	mConferenceFactoryAddress = fullText(params->getConferenceFactoryAddress());
	mAudioVideoConferenceFactoryAddress = fullText(params->getAudioVideoConferenceFactoryAddress());
	mLimeServerUrl = text(params->getLimeServerUrl());
	mCcmpServerUrl = text(params->getCcmpServerUrl());

	mModel = UtilsBase::makeQObject_ptr<AccountModel>(account);
	// The aliasing constructor makes a listener pointer that shares mModel's reference count, so
	// no second owner could delete the same object.
	mModel->setSelf(std::shared_ptr<kestrova::AccountListener>(mModel, mModel.get()));

	if (core) {
		const auto config = core->getConfig();
		const std::string section = ToolModel::configAccountSection(account);
		mExplicitPresence = KestrovaEnums::fromString(text(config->getString(section, "explicit_presence", "")));
		mPresenceNote = text(config->getString(section, "presence_note", ""));
		mMaxPresenceNoteSize = config->getInt(section, "max_presence_note_size", 140);
	} else {
		// Same limit as the default used when the configuration lacks the key.
		mMaxPresenceNoteSize = 140;
	}
	// Presence and notifications are asked of the model, so it has to be built before this point.
	mPresence = mModel->getPresence();
	mNotificationsAllowed = mModel->getNotificationsAllowed();

	// The later of two plans with the account's calling code is the one selected.
	const std::string prefix = account->getParams()->getInternationalPrefix();
	for (const auto &plan : kestrova::Factory::get()->getDialPlans()) {
		const QVariantMap entry = UtilsBase::createDialPlanVariant(
		    text(plan->getFlag()), text(plan->getCountry() + " | +" + plan->getCountryCallingCode()));
		mDialPlans.append(entry);
		// With prefix "33", the plan whose text ends in "| +33" becomes the selection. The whole
		// map is stored, so getDialPlanIndex can find it again by equality. Without a match the
		// blank entry stays selected.
		if (plan->getCountryCallingCode() == prefix) mDialPlan = entry;
	}

	mVoicemailAddress = fullText(params->getVoicemailAddress());
	mVoicemailCount = mModel->getVoicemailCount();
	mShowMwi = mModel->getShowMwi();
}

// QObject cannot be copied, so its base starts afresh: no parent, and none of the source's signal
// connections. Members missing from this list and from the macro below keep their in-class
// defaults, which is why a copy counts as saved even when its source has unsaved edits.
AccountCore::AccountCore(const AccountCore &other)
    : QObject(nullptr), AbstractObject(), mContactAddress(other.mContactAddress),
      mIdentityAddress(other.mIdentityAddress), mPictureUri(other.mPictureUri), mDisplayName(other.mDisplayName),
      mDialPlans(other.mDialPlans), mDialPlan(other.mDialPlan), mRegisterEnabled(other.mRegisterEnabled),
      mIsDefaultAccount(other.mIsDefaultAccount), mRegistrationState(other.mRegistrationState),
      mUnreadNotifications(other.mUnreadNotifications), mUnreadCallNotifications(other.mUnreadCallNotifications),
      mUnreadMessageNotifications(other.mUnreadMessageNotifications), mDevices(other.mDevices),
      mNotificationsAllowed(other.mNotificationsAllowed), mTransports(other.mTransports) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
// For the expire setting this becomes mExpire = other.mExpire; a setting added to
// ACCOUNT_CORE_EDITED is therefore copied without a change here.
#define ACCOUNT_CORE_COPY(Type, name, Name) m##Name = other.m##Name;
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_COPY)
#undef ACCOUNT_CORE_COPY
}

AccountCore::~AccountCore() {
	// The last reference must be released in the UI thread.
	Thread::mustBeInMainThread("~" + getClassName());
	// Emitted while the model is still held; a snapshot or a blank mirror has no model and skips
	// it. The connections are dropped next, and the mirror's own reference to the model last.
	if (mModel) emit mModel->removeListener();
	mModelConnection.reset();
	mCoreConnection.reset();
	mModel.reset();
}

// KestrovaEnums makes the name here and also parses it when a save writes the transport back, so
// both directions use the same spelling.
QString AccountCore::mirrorValue(kestrova::TransportType transport) {
	return KestrovaEnums::toString(KestrovaEnums::fromKestrova(transport));
}

// Values ------------------------------------------------------------------------------------

std::shared_ptr<AccountModel> AccountCore::getModel() const {
	return mModel;
}

QString AccountCore::getContactAddress() const {
	return mContactAddress;
}

QString AccountCore::getIdentityAddress() const {
	return mIdentityAddress;
}

QString AccountCore::getPictureUri() const {
	return mPictureUri;
}

KestrovaEnums::RegistrationState AccountCore::getRegistrationState() const {
	return mRegistrationState;
}

bool AccountCore::getIsDefaultAccount() const {
	return mIsDefaultAccount;
}

int AccountCore::getUnreadNotifications() const {
	return mUnreadNotifications;
}

int AccountCore::getUnreadCallNotifications() const {
	return mUnreadCallNotifications;
}

int AccountCore::getUnreadMessageNotifications() const {
	return mUnreadMessageNotifications;
}

QString AccountCore::getDisplayName() const {
	return mDisplayName;
}

QVariantList AccountCore::getDialPlans() const {
	return mDialPlans;
}

QVariantMap AccountCore::getDialPlan() const {
	return mDialPlan;
}

int AccountCore::getDialPlanIndex(const QVariantMap &dialPlan) const {
	// Compares whole maps, so flag and text must both match. The blank entry gives 0 and the
	// factory's first plan 1.
	return mDialPlans.indexOf(QVariant(dialPlan));
}

bool AccountCore::getRegisterEnabled() const {
	return mRegisterEnabled;
}

bool AccountCore::getNotificationsAllowed() const {
	return mNotificationsAllowed;
}

QStringList AccountCore::getTransports() const {
	return mTransports;
}

int AccountCore::getVoicemailCount() const {
	return mVoicemailCount;
}

bool AccountCore::getShowMwi() const {
	return mShowMwi;
}

// Updates from the model --------------------------------------------------------------------

void AccountCore::onPictureUriChanged(const QString &uri) {
	update(mPictureUri, uri, &AccountCore::pictureUriChanged);
}

void AccountCore::onDisplayNameChanged(const QString &name) {
	update(mDisplayName, name, &AccountCore::displayNameChanged);
}

void AccountCore::onDialPlanChanged(const QVariantMap &dialPlan) {
	update(mDialPlan, dialPlan, &AccountCore::dialPlanChanged);
}

void AccountCore::onRegisterEnabledChanged(bool enabled) {
	update(mRegisterEnabled, enabled, &AccountCore::registerEnabledChanged);
}

void AccountCore::onNotificationsAllowedChanged(bool allowed) {
	update(mNotificationsAllowed, allowed, &AccountCore::notificationsAllowedChanged);
}

void AccountCore::onDefaultAccountChanged(bool isDefault) {
	// This signal takes an argument, so update() passes it the new value; signals without one are
	// emitted bare.
	update(mIsDefaultAccount, isDefault, &AccountCore::defaultAccountChanged);
}

void AccountCore::setUnreadNotifications(int count) {
	update(mUnreadNotifications, count, &AccountCore::unreadNotificationsChanged);
}

// writeFromModel() calls this on a snapshot in the core thread, then reset() calls it on the
// mirror in the UI thread; the comparison in the second call decides whether the UI is told.
void AccountCore::setUnreadCallNotifications(int count) {
	update(mUnreadCallNotifications, count, &AccountCore::unreadCallNotificationsChanged);
}

void AccountCore::setUnreadMessageNotifications(int count) {
	update(mUnreadMessageNotifications, count, &AccountCore::unreadMessageNotificationsChanged);
}

// Not compared with the old state, because the same state can come with a different message, and
// the message is passed on only by the signal and is not stored.
void AccountCore::onRegistrationStateChanged(KestrovaEnums::RegistrationState state, const QString &message) {
	mRegistrationState = state;
	qDebug().noquote() << log().arg("Registration state: %1").arg(QVariant::fromValue(state).toString());
	emit registrationStateChanged(message);
}

void AccountCore::onPresenceChanged(KestrovaEnums::Presence presence, bool userInitiated) {
	// A presence chosen by the user is remembered as explicit; a report that is not user initiated
	// clears that choice to Undefined. setPresenceNote relies on this to tell the two apart.
	mExplicitPresence = userInitiated ? presence : KestrovaEnums::Presence::Undefined;
	mPresence = presence;
	// One signal serves presence, colour, icon, status, explicit presence and note, so both fields
	// must be set before it is emitted.
	emit presenceChanged();
}

void AccountCore::onVoicemailCountChanged(int count) {
	mVoicemailCount = count;
	emit voicemailCountChanged();
}

void AccountCore::onShowMwiChanged(bool show) {
	mShowMwi = show;
	emit showMwiChanged();
}

// Registration display ----------------------------------------------------------------------

QString AccountCore::getHumanReadableRegistrationState() const {
	// Translated at each read, so the text follows the translators installed at that time.
	return translated(displayOf(mRegistrationState).text);
}

QString AccountCore::getHumanReadableRegistrationStateExplained() const {
	return translated(displayOf(mRegistrationState).explained);
}

QColor AccountCore::getRegistrationColor() const {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	// An unknown state asks the style for " ", which it does not have: an invalid colour.
	return UtilsBase::getDefaultStyleColor(QString::fromLatin1(displayOf(mRegistrationState).color));
}

QUrl AccountCore::getRegistrationIcon() const {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	return UtilsBase::getRegistrationStateIcon(mRegistrationState);
}

// Presence ----------------------------------------------------------------------------------

KestrovaEnums::Presence AccountCore::getPresence() const {
	return mPresence;
}

void AccountCore::requestPresence(KestrovaEnums::Presence presence) {
	// mPresence is left alone; it changes when the model's report reaches onPresenceChanged. The
	// request counts as user initiated and does not ask for a return to automatic.
	emit lSetPresence(presence, true, false);
}

QColor AccountCore::getPresenceColor() const {
	return UtilsBase::getPresenceColor(mPresence);
}

QUrl AccountCore::getPresenceIcon() const {
	return UtilsBase::getPresenceIcon(mPresence);
}

QString AccountCore::getPresenceStatus() const {
	return UtilsBase::getPresenceStatus(mPresence);
}

KestrovaEnums::Presence AccountCore::getExplicitPresence() const {
	return mExplicitPresence;
}

void AccountCore::setExplicitPresence(KestrovaEnums::Presence presence) {
	// Changes the mirror only and sends no request; the shared presence signal makes bindings read
	// the value again.
	update(mExplicitPresence, presence, &AccountCore::presenceChanged);
}

QString AccountCore::getPresenceNote() const {
	return mPresenceNote;
}

void AccountCore::setPresenceNote(const QString &note) {
	// Writing the same note again, as a QML binding may do, must not publish the presence once
	// more.
	if (mPresenceNote == note) return;
	mPresenceNote = note;
	// Sends the current presence again and keeps its kind: with an Undefined explicit presence the
	// second argument is false, so a new note does not turn an automatic presence into a chosen
	// one.
	emit lSetPresence(mPresence, mExplicitPresence != KestrovaEnums::Presence::Undefined, false);
}

void AccountCore::resetToAutomaticPresence() {
	// The reverse of requestPresence's flags: not user initiated, and with the reset to automatic
	// asked for.
	emit lResetToAutomaticPresence(false, true);
}

// Removal -----------------------------------------------------------------------------------

void AccountCore::removeAccount() {
	// A mirror never joined by setSelf, such as a snapshot, has no connection, and the call does
	// nothing.
	if (!mModelConnection) return;
	// The model is taken from the bridge inside the callable, so the core thread does not read the
	// mirror's own members.
	mModelConnection->invokeToModel([bridge = mModelConnection.get()] { bridge->getModel()->removeAccount(); });
}
