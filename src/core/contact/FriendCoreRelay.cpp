// The handlers that keep a mirror and its model in step: each runs in the emitting thread,
// prepares there what needs the core, and crosses its bridge with finished values.
#include "FriendCore.h"

#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"

#include <QDebug>
#include <kestrova/call.h>

namespace {
// A relay whose signal carries nothing to prepare.
constexpr auto nothing = [](auto &&...) { return true; };
// A relay that hands the signal's text over as it is.
constexpr auto sameText = [](const QString &text) { return text; };
} // namespace

// Needs mFriendModel and its bridge set beforehand: `model` is taken from the mirror once, here,
// so a model assigned later would not be listened to. In each relayToCore() call the first
// function prepares a value from the signal and the second applies that value to the mirror.
void FriendCore::attachModelHandlers() {
	const auto &bridge = mFriendModelConnection;
	FriendModel *model = mFriendModel.get();
	// Weak on purpose: these functions hang on the model's own signals, and a strong pointer
	// captured in them would let the model keep itself alive.
	const std::weak_ptr<FriendModel> held = mFriendModel;

	// The bool is only the `true` that `nothing` returns; it carries no information and is left
	// unnamed.
	ModelBridge::relayToCore(bridge, model, &FriendModel::updated, nothing,
	                         [](FriendCore *core, bool) { emit core->friendUpdated(); });
	ModelBridge::relayToCore(bridge, model, &FriendModel::removed, nothing,
	                         [](FriendCore *core, bool) { emit core->removed(core); });
	ModelBridge::relayToCore(
	    bridge, model, &FriendModel::presenceReceived,
	    [held](KestrovaEnums::Presence presence, const QString &note) {
		    // The model may be gone by the time the signal is handled; an empty device list then
		    // goes along with the presence and the note.
		    const auto model = held.lock();
		    return std::make_tuple(presence, note, model ? deviceEntries(model) : QList<QVariant>());
	    },
	    [](FriendCore *core, const std::tuple<KestrovaEnums::Presence, QString, QList<QVariant>> &values) {
		    core->setPresence(std::get<0>(values), std::get<1>(values));
		    // The new list is in place before the count of verified devices is refreshed.
		    core->setDevices(std::get<2>(values));
		    core->updateVerifiedDevicesCount();
	    });
	ModelBridge::relayToCore(bridge, model, &FriendModel::pictureUriChanged, sameText,
	                         [](FriendCore *core, const QString &uri) { core->onPictureUriChanged(uri); });
	ModelBridge::relayToCore(
	    bridge, model, &FriendModel::starredChanged, [](bool starred) { return starred; },
	    [](FriendCore *core, bool starred) { core->onStarredChanged(starred); });
	ModelBridge::relayToCore(bridge, model, &FriendModel::givenNameChanged, sameText,
	                         [](FriendCore *core, const QString &name) { core->setGivenName(name); });
	ModelBridge::relayToCore(bridge, model, &FriendModel::familyNameChanged, sameText,
	                         [](FriendCore *core, const QString &name) { core->setFamilyName(name); });
	ModelBridge::relayToCore(bridge, model, &FriendModel::organizationChanged, sameText,
	                         [](FriendCore *core, const QString &text) { core->setOrganization(text); });
	ModelBridge::relayToCore(bridge, model, &FriendModel::fullNameChanged, sameText,
	                         [](FriendCore *core, const QString &name) { core->setFullName(name); });
	ModelBridge::relayToCore(bridge, model, &FriendModel::jobChanged, sameText,
	                         [](FriendCore *core, const QString &job) { core->setJob(job); });
	// The signal's own arguments are ignored: the whole list is read again from the model, and
	// resetAddresses() receives a complete list, not a difference.
	ModelBridge::relayToCore(
	    bridge, model, &FriendModel::addressesChanged,
	    [held](auto &&...) {
		    const auto model = held.lock();
		    return model ? addressEntries(model) : QList<QVariant>();
	    },
	    [](FriendCore *core, const QList<QVariant> &entries) { core->resetAddresses(entries); });
	// Each number keeps its own label, as at construction: a save must not rename "Mobile".
	ModelBridge::relayToCore(
	    bridge, model, &FriendModel::phoneNumbersChanged,
	    [held](auto &&...) {
		    const auto model = held.lock();
		    return model ? phoneNumberEntries(model) : QList<QVariant>();
	    },
	    [](FriendCore *core, const QList<QVariant> &entries) { core->resetPhoneNumbers(entries); });
	// Bypasses the bridge because it touches no member of the mirror: it logs in whichever thread
	// renames the model. `this` only bounds the life of the connection.
	connect(
	    model, &QObject::objectNameChanged, this,
	    [](const QString &name) { qDebug().noquote() << "object name changed" << name; }, Qt::DirectConnection);
	// The opposite direction: a star goes to the model at once and does not wait for save(), whose
	// writeIntoModel() does not carry it.
	ModelBridge::relayToModel(
	    bridge, this, &FriendCore::lSetStarred, [](bool starred) { return starred; },
	    [](FriendModel *model, bool starred) { model->setStarred(starred); });
}

// Listens to the one CoreModel shared by all mirrors, so it sees the calls of everybody, not just
// those of this contact. Without a CoreModel nothing is attached. mFriendModel must be set first,
// as `held` copies it now.
void FriendCore::attachCoreHandlers() {
	const auto &bridge = mCoreModelConnection;
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	const std::weak_ptr<FriendModel> held = mFriendModel;
	// CoreModel can outlive this mirror, so its handler holds the bridge weakly and gives up once
	// the bridge is gone.
	const QWeakPointer<CoreBridge> weak = bridge;
	// Every ended call may have changed the trust in the contact's devices.
	connect(
	    coreModel.get(), &CoreModel::callStateChanged, this,
	    [weak, held](const CoreModel::CorePtr &, const std::shared_ptr<kestrova::Call> &, kestrova::Call::State state,
	                 const std::string &) {
		    // Both final states pass, so a call that reports End and then Released refreshes the
		    // devices twice; the other states cost only this comparison.
		    if (state != kestrova::Call::State::End && state != kestrova::Call::State::Released) return;
		    const auto model = held.lock();
		    const auto connection = weak.toStrongRef();
		    if (!model || !connection) return;
		    const QList<QVariant> devices = deviceEntries(model);
		    connection->invokeToCore([core = connection->mCore, devices] {
			    core->setDevices(devices);
			    core->updateVerifiedDevicesCount();
		    });
	    },
	    Qt::DirectConnection);
	// saved() is emitted by completeSave() on success alone, so a failed save announces nothing.
	// The contact comes from `held`, which spares the core thread from reading the mirror's
	// members.
	CoreBridge::relayToModel(bridge, this, &FriendCore::saved, nothing, [held](CoreModel *coreModel, bool) {
		if (const auto model = held.lock()) emit coreModel->friendUpdated(model->getFriend());
	});
}
