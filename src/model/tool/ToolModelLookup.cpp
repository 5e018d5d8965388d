// Lookup helpers of ToolModel: the program's friend lists, presence in both directions, sound
// devices and calls.
#include "ToolModel.h"

#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/core.h>
#include <kestrova/friend.h>
#include <kestrova/presence.h>

namespace {
const QString Log = QStringLiteral("[ToolModel]: %1");

// The program's presences against the core's activity types (no activity: Online).
struct PresenceActivityRow {
	KestrovaEnums::Presence presence;
	int activity;
	const char *description;
};
// Read in both directions, so one row serves incoming and published presence alike. Online has no
// row: it is the open status without an activity. An activity type that is not listed is logged
// and read as Undefined.
const PresenceActivityRow PresenceActivities[] = {
    {KestrovaEnums::Presence::Busy, kestrova::PresenceActivity::Busy, "busy"},
    {KestrovaEnums::Presence::DoNotDisturb, kestrova::PresenceActivity::DoNotDisturb, "dnd"},
    {KestrovaEnums::Presence::Offline, kestrova::PresenceActivity::Offline, "offline"},
    {KestrovaEnums::Presence::Away, kestrova::PresenceActivity::Away, "away"},
};
} // namespace

// Gets or creates: a name the core already knows returns that list as it is, and only a new list
// is named, typed and added to the core. Null without a core.
std::shared_ptr<kestrova::FriendList> ToolModel::getFriendList(const std::string &name) {
	const auto core = CoreModel::currentCore();
	if (!core) return nullptr;
	if (auto list = core->getFriendListByName(name)) return list;
	auto list = core->createFriendList();
	list->setDisplayName(name);
	// The type keeps directory answers apart from the user's contacts: isOwnContact and
	// ownContactAt pass over ApplicationCache lists. Without it an LDAP entry would count as the
	// user's own contact and name a party.
	if (name == LdapFriendList) list->setType(kestrova::FriendList::Type::ApplicationCache);
	core->addFriendList(list);
	return list;
}

std::shared_ptr<kestrova::FriendList> ToolModel::getAppFriendList() {
	return getFriendList(AppFriendList);
}

std::shared_ptr<kestrova::FriendList> ToolModel::getLdapFriendList() {
	return getFriendList(LdapFriendList);
}

// Compares pointers, not addresses: another Friend object with the same name and address does not
// count as a member.
bool ToolModel::friendIsInFriendList(const std::shared_ptr<kestrova::FriendList> &list,
                                     const std::shared_ptr<kestrova::Friend> &contact) {
	if (!list) return false;
	for (const auto &candidate : list->getFriends())
		if (candidate == contact) return true;
	return false;
}

KestrovaEnums::Presence
ToolModel::corePresenceModelToAppPresence(std::shared_ptr<const kestrova::PresenceModel> model) {
	// A model that is not open gives Undefined, not Offline; Offline comes only from an open model
	// with that activity.
	if (!model || model->getBasicStatus() != kestrova::PresenceBasicStatus::Open)
		return KestrovaEnums::Presence::Undefined;
	const auto activity = model->getActivity();
	if (!activity) return KestrovaEnums::Presence::Online;
	for (const auto &row : PresenceActivities)
		if (row.activity == activity->getType()) return row.presence;
	// Filled in two steps: the first arg puts the text, with its own "%1", into the prefix, and
	// the second puts the number into that "%1".
	qWarning().noquote() << Log.arg("unhandled core activity type : %1").arg(activity->getType());
	return KestrovaEnums::Presence::Undefined;
}

// Null without a core or for Undefined, so a caller must check the result before publishing it.
std::shared_ptr<kestrova::PresenceModel> ToolModel::appPresenceToCorePresenceModel(KestrovaEnums::Presence presence,
                                                                                   QString note) {
	const auto core = CoreModel::currentCore();
	if (!core) return nullptr;
	if (presence == KestrovaEnums::Presence::Undefined) {
		qWarning().noquote() << Log.arg("Trying to build PresenceModel from Undefined presence ");
		return nullptr;
	}
	auto model = core->createPresenceModel();
	// Every published presence is open; Offline is an activity, not a closed status.
	model->setBasicStatus(kestrova::PresenceBasicStatus::Open);
	// Online matches no row and leaves the model without an activity, which
	// corePresenceModelToAppPresence reads back as Online; Busy gets the Busy activity and the
	// text "busy".
	for (const auto &row : PresenceActivities)
		if (row.presence == presence) model->setActivity(row.activity, row.description);
	if (!note.isEmpty()) {
		// The language part of the locale's name: "fr_FR" gives "fr".
		const QString language = QLocale().name().left(2);
		const auto service = model->getNthService(0);
		// A note hangs on a service of the model. Without a first service the note is dropped and
		// the presence is still returned.
		if (service)
			service->addNote(core->createPresenceNote(UtilsBase::appStringToCoreString(note),
			                                          UtilsBase::appStringToCoreString(language)));
	}
	return model;
}

std::shared_ptr<kestrova::AudioDevice> ToolModel::findAudioDevice(const QString &id,
                                                                  kestrova::AudioDevice::Capabilities capability) {
	const auto core = CoreModel::currentCore();
	if (!core) return nullptr;
	const std::string wanted = UtilsBase::appStringToCoreString(id);
	// Both must match: a device with the wanted id but without the capability is passed over, so
	// an id found for playback may give null for recording.
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(capability) && device->getId() == wanted) return device;
	return nullptr;
}

QVariantMap ToolModel::createVariant(const std::shared_ptr<const kestrova::AudioDevice> &device) {
	QString name;
	if (device) {
		name = UtilsBase::coreStringToAppString(device->getDeviceName());
	} else {
		name = QCoreApplication::translate("ToolModel", "unknown_audio_device_name");
		// Qt's translate returns the key itself when no translation is loaded; the comparison
		// catches that, so that the user sees words instead of the key.
		if (name == QLatin1String("unknown_audio_device_name")) name = QStringLiteral("Unknown device name");
	}
	// Both keys are present even for a null device, which has an empty id and the placeholder
	// name.
	return {{"id", device ? UtilsBase::coreStringToAppString(device->getId()) : QString()}, {"display_name", name}};
}

std::shared_ptr<kestrova::Call> ToolModel::getCallByRemoteAddress(const QString &address) {
	const auto core = CoreModel::currentCore();
	const auto interpreted = interpretUrl(address);
	return core && interpreted ? core->getCallByRemoteAddress2(interpreted) : nullptr;
}
