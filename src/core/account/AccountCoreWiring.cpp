// setSelf: the connections that keep the mirror and its model in step. A model signal is read
// inside its emission in the core thread and applied to the mirror in the UI thread; a request
// of the mirror is read in the UI thread and run on the model in the core thread. Both hop
// through the bridge, so nothing runs once either end is gone.
#include "AccountCore.h"

#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/chat_room.h>
#include <kestrova/core.h>
#include <tuple>

namespace {
// The signal's only value, as it is.
const auto Same = [](const auto &value) { return value; };
// Nothing to carry.
const auto Nothing = [](const auto &...) { return 0; };

} // namespace

template <class Signal, class Read, class Apply> void AccountCore::relay(Signal signal, Read read, Apply apply) {
	ModelConnection::relayToCore(mModelConnection, mModel.get(), signal, std::move(read), std::move(apply));
}

template <class Signal, class Read, class Run> void AccountCore::request(Signal signal, Read read, Run run) {
	ModelConnection::relayToModel(mModelConnection, this, signal, std::move(read), std::move(run));
}

void AccountCore::setSelf(QSharedPointer<AccountCore> me) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mModelConnection = ModelConnection::create(me, mModel);
	using Model = AccountModel;
	using Core = AccountCore;

	// The model's reports.
	relay(
	    &Model::registrationStateChanged,
	    [](const std::shared_ptr<kestrova::Account> &, kestrova::RegistrationState state, const std::string &message) {
		    return std::make_pair(KestrovaEnums::fromKestrova(state), UtilsBase::coreStringToAppString(message));
	    },
	    [](Core *core, const auto &report) { core->onRegistrationStateChanged(report.first, report.second); });
	relay(&Model::conferenceInformationUpdated, Nothing,
	      [](Core *core, int) { emit core->conferenceInformationUpdated(); });
	relay(&Model::defaultAccountChanged, Same,
	      [](Core *core, bool isDefault) { core->onDefaultAccountChanged(isDefault); });
	relay(&Model::pictureUriChanged, Same, [](Core *core, const QString &uri) { core->onPictureUriChanged(uri); });
	relay(
	    &Model::unreadNotificationsChanged, [](int messages, int calls) { return std::make_pair(messages, calls); },
	    [](Core *core, const std::pair<int, int> &counts) {
		    core->setUnreadNotifications(counts.first + counts.second);
		    core->setUnreadCallNotifications(counts.second);
		    core->setUnreadMessageNotifications(counts.first);
	    });
	relay(&Model::displayNameChanged, Same, [](Core *core, const QString &name) { core->onDisplayNameChanged(name); });
	// The entry is looked up in the emitting thread, in a copy made before any connection: a
	// read of the shared list never detaches it.
	const QVariantList dialPlans = mDialPlans;
	relay(
	    &Model::dialPlanChanged,
	    [dialPlans](int index) { return dialPlans.value(index + 1, dialPlans.first()).toMap(); },
	    [](Core *core, const QVariantMap &dialPlan) { core->onDialPlanChanged(dialPlan); });
	relay(&Model::registerEnabledChanged, Same,
	      [](Core *core, bool enabled) { core->onRegisterEnabledChanged(enabled); });
	relay(&Model::notificationsAllowedChanged, Same,
	      [](Core *core, bool allowed) { core->onNotificationsAllowedChanged(allowed); });
#define ACCOUNT_CORE_EDITED_RELAY(Type, name, Name)                                                                    \
	relay(&Model::name##Changed, Same,                                                                                 \
	      [](Core *core, const auto &value) { core->on##Name##Changed(mirrorValue(value)); });
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_RELAY)
#undef ACCOUNT_CORE_EDITED_RELAY
	relay(&Model::removed, Nothing, [](Core *core, int) { emit core->removed(); });
	relay(
	    &Model::presenceChanged,
	    [](KestrovaEnums::Presence presence, bool userInitiated) { return std::make_pair(presence, userInitiated); },
	    [](Core *core, const auto &report) { core->onPresenceChanged(report.first, report.second); });

	// The mirror's requests.
	request(&Core::lSetPictureUri, Same, [](Model *model, const QString &uri) { model->setPictureUri(uri); });
	request(&Core::lSetDefaultAccount, Nothing, [](Model *model, int) { model->setDefault(); });
	request(&Core::lResetMissedCalls, Nothing, [](Model *model, int) { model->resetMissedCallsCount(); });
	request(&Core::lResetUnreadMessages, Nothing, [](Model *model, int) {
		for (const auto &room : model->getChatRooms())
			room->markAsRead();
	});
	request(&Core::lRefreshNotifications, Nothing, [](Model *model, int) { model->refreshUnreadNotifications(); });
	request(&Core::lSetDisplayName, Same, [](Model *model, const QString &name) { model->setDisplayName(name); });
	// A map that is none of the entries asks for nothing.
	request(
	    &Core::lSetDialPlan, [this](const QVariantMap &dialPlan) { return getDialPlanIndex(dialPlan); },
	    [](Model *model, int position) {
		    if (position >= 0) model->setDialPlan(position - 1);
	    });
	request(&Core::lSetRegisterEnabled, Same, [](Model *model, bool enabled) { model->setRegisterEnabled(enabled); });
	request(&Core::lSetNotificationsAllowed, Same,
	        [](Model *model, bool allowed) { model->setNotificationsAllowed(allowed); });
	request(
	    &Core::lSetPresence,
	    [this](KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto) {
		    return std::make_tuple(presence, userInitiated, resetToAuto, mPresenceNote);
	    },
	    [prefix = log(), identity = mIdentityAddress](Model *model, const auto &asked) {
		    const auto &[presence, userInitiated, resetToAuto, note] = asked;
		    qInfo().noquote() << prefix.arg("Set presence for account") << identity << presence;
		    model->setPresence(presence, userInitiated, resetToAuto, note);
	    });
	request(
	    &Core::lResetToAutomaticPresence,
	    [this](bool userInitiated, bool resetToAuto) {
		    return std::make_tuple(userInitiated, resetToAuto, mPresenceNote);
	    },
	    [](Model *model, const auto &asked) {
		    const auto &[userInitiated, resetToAuto, note] = asked;
		    const auto driver = CoreModel::getInstance();
		    const auto core = driver ? driver->getCore() : nullptr;
		    if (!core) return;
		    const auto presence =
		        core->getCallsNb() != 0 ? KestrovaEnums::Presence::Busy : KestrovaEnums::Presence::Online;
		    model->setPresence(presence, userInitiated, resetToAuto, note);
	    });

	// Voicemail indication.
	relay(&Model::voicemailCountChanged, Same, [](Core *core, int count) { core->onVoicemailCountChanged(count); });
	relay(&Model::showMwiChanged, Same, [](Core *core, bool show) { core->onShowMwiChanged(show); });

	// A room read anywhere may change this account's unread messages: the model recounts.
	if (const auto driver = CoreModel::getInstance()) {
		mCoreConnection = DriverConnection::create(me, driver);
		const std::weak_ptr<AccountModel> model = mModel;
		connect(
		    mCoreConnection->getModel(), &CoreModel::messageReadInChatRoom, this,
		    [model] {
			    if (const auto strong = model.lock()) strong->refreshUnreadNotifications();
		    },
		    Qt::DirectConnection);
	}

	relay(&Model::setValueFailed, Same, [](Core *core, const QString &error) { emit core->setValueFailed(error); });
}
