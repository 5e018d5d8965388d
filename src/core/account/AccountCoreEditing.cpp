// Editing the account's server settings in the mirror: the edits stay here until save() writes
// them into the model, which then reloads what the model kept; undo() reloads without writing.
// The core thread only ever works on snapshots (copies of the mirror made in the UI thread).
#include "AccountCore.h"

#include "model/account/AccountModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/address.h>

namespace {

// A mirror value into the model's setter; the transport by its name (any unknown name is UDP),
// applied at once.
template <class Param, class T> void write(AccountModel &model, void (AccountModel::*setter)(Param), const T &value) {
	(model.*setter)(value);
}
void write(AccountModel &model, void (AccountModel::*setter)(kestrova::TransportType, bool), const QString &name) {
	KestrovaEnums::TransportType transport;
	KestrovaEnums::fromString(name, &transport);
	(model.*setter)(KestrovaEnums::toKestrova(transport), true);
}

// The meeting features depend on the audio/video conference factory: announced in the settings
// model's own thread, where its listeners read the core.
void announceMeetingsFeatureChange() {
	const auto settings = SettingsModel::getInstance();
	if (!settings) return;
	ThreadHandoff::post(settings.get(), [settings] { emit settings->disableMeetingsFeatureChanged(); });
}
} // namespace

#define ACCOUNT_CORE_EDITED_DEFINE(Type, name, Name)                                                                   \
	Type AccountCore::get##Name() const {                                                                              \
		return m##Name;                                                                                                \
	}                                                                                                                  \
	void AccountCore::set##Name(Type value) {                                                                          \
		if (m##Name == value) return;                                                                                  \
		m##Name = value;                                                                                               \
		emit name##Changed();                                                                                          \
		edited(&AccountCore::name##Changed);                                                                           \
	}                                                                                                                  \
	void AccountCore::on##Name##Changed(Type value) {                                                                  \
		update(m##Name, value, &AccountCore::name##Changed);                                                           \
		updated(&AccountCore::name##Changed);                                                                          \
	}
ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_DEFINE)
#undef ACCOUNT_CORE_EDITED_DEFINE

bool AccountCore::isSaved() const {
	return mIsSaved;
}

void AccountCore::setIsSaved(bool saved) {
	if (mIsSaved == saved) return;
	mIsSaved = saved;
	emit isSavedChanged();
}

void AccountCore::edited(void (AccountCore::*notify)()) {
	// The registrar address carries the transport too, and a save writes it after the
	// transport: it must say the transport chosen, or the choice would be written over.
	if (notify == &AccountCore::transportChanged) {
		if (auto registrar = kestrova::Address::parse(UtilsBase::appStringToCoreString(mRegistrarUri))) {
			KestrovaEnums::TransportType transport;
			KestrovaEnums::fromString(mTransport, &transport);
			registrar->setTransport(KestrovaEnums::toKestrova(transport));
			update(mRegistrarUri, UtilsBase::coreStringToAppString(registrar->asString()),
			       &AccountCore::registrarUriChanged);
		}
	}
	setIsSaved(false);
}

void AccountCore::updated(void (AccountCore::*notify)()) {
	if (notify == &AccountCore::audioVideoConferenceFactoryAddressChanged) announceMeetingsFeatureChange();
}

void AccountCore::save() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (!mModelConnection) return;
	const auto snapshot = ThreadHandoff::shareInThreadOf(new AccountCore(*this), nullptr);
	mModelConnection->invokeToModel([bridge = mModelConnection.get(), snapshot] {
		Thread::mustBeInKestrovaThread(bridge->getCore()->log().arg("save"));
		snapshot->writeIntoModel(bridge->getCore()->mModel);
		bridge->invokeToCore([bridge] {
			bridge->getCore()->setIsSaved(true);
			bridge->getCore()->undo();
		});
	});
}

void AccountCore::undo() {
	if (!mModelConnection) return;
	// Copied here: the core thread must not read the mirror while the UI thread may write it.
	const auto snapshot = ThreadHandoff::shareInThreadOf(new AccountCore(*this), nullptr);
	mModelConnection->invokeToModel([bridge = mModelConnection.get(), snapshot] {
		snapshot->writeFromModel(bridge->getCore()->mModel);
		bridge->invokeToCore([bridge, snapshot] { bridge->getCore()->reset(*snapshot); });
	});
}

void AccountCore::writeIntoModel(std::shared_ptr<AccountModel> model) const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (!model) return;
#define ACCOUNT_CORE_EDITED_WRITE(Type, name, Name) write(*model, &AccountModel::set##Name, m##Name);
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_WRITE)
#undef ACCOUNT_CORE_EDITED_WRITE
}

void AccountCore::writeFromModel(const std::shared_ptr<AccountModel> &model) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (!model) return;
	setUnreadCallNotifications(model->getMissedCallsCount());
	setUnreadMessageNotifications(model->getUnreadMessagesCount());
#define ACCOUNT_CORE_EDITED_READ(Type, name, Name) on##Name##Changed(mirrorValue(model->get##Name()));
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_READ)
#undef ACCOUNT_CORE_EDITED_READ
}

void AccountCore::reset(const AccountCore &other) {
	setUnreadNotifications(other.mUnreadNotifications);
	setUnreadCallNotifications(other.mUnreadCallNotifications);
	setUnreadMessageNotifications(other.mUnreadMessageNotifications);
#define ACCOUNT_CORE_EDITED_RESET(Type, name, Name) on##Name##Changed(other.m##Name);
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_RESET)
#undef ACCOUNT_CORE_EDITED_RESET
}
