/*
 * Keeps a UI-thread copy of one LDAP server's parameters in step with an LdapModel used in the
 * core thread. A write from QML is a signal that setSelf() has wired through bind() to the model's
 * setter, and the field changes when the model's own signal comes back. The enabled flag and a
 * typed password take another path: they wait here until save() carries them over. Both threads
 * reach each other through mConnection, so create() builds the object, then joins it to the model,
 * and hands it to the application's thread last.
 */
#include "LdapCore.h"

#include "core/host/CoreHost.h"
#include "core/setting/SettingsCore.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(LdapCore)

QSharedPointer<LdapCore> LdapCore::create(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory) {
	// The last reference can be dropped in either thread while the destructor insists on the main
	// thread, hence a deleter of its own instead of a plain delete.
	QSharedPointer<LdapCore> me(new LdapCore(directory), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// Has to happen here, since Qt lets an object be pushed only from the thread it lives in,
	// which is still the core thread.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

LdapCore::LdapCore(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory) : QObject(nullptr) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mModel = UtilsBase::makeQObject_ptr<LdapModel>(directory);
	// Plain reads are enough: this is the core thread and nobody else holds the object yet. Later
	// changes arrive through the connections made in setSelf(). The password is left out, so
	// mPassword starts empty.
	mServerUrl = mModel->getServerUrl();
	mBindDn = mModel->getBindDn();
	mAuthMethod = mModel->getAuthMethod();
	mTls = mModel->getTls();
	mServerCertificatesVerificationMode = mModel->getServerCertificatesVerificationMode();
	mBaseObject = mModel->getBaseObject();
	mFilter = mModel->getFilter();
	mLimit = mModel->getLimit();
	mTimeout = mModel->getTimeout();
	mDelay = mModel->getDelay();
	mMinCharacters = mModel->getMinCharacters();
	mNameAttribute = mModel->getNameAttribute();
	mSipAttribute = mModel->getSipAttribute();
	mSipDomain = mModel->getSipDomain();
	mDebug = mModel->getDebug();
	mEnabled = mModel->getEnabled();
	mPasswordDropped = mModel->getPasswordDropped();
}

LdapCore::~LdapCore() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	mConnection.reset();
	mModel.reset();
}

// Both connections are direct, so each lambda runs in the emitting thread and only posts to the
// other one. With mLimit at 20, setLimit(50) leaves the field at 20 and posts 50 to the model;
// when the model emits limitChanged(50), the field becomes 50 and QML is notified.
template <class T>
void LdapCore::bind(void (LdapCore::*request)(T), void (LdapModel::*setter)(const T &), void (LdapModel::*changed)(T),
                    T LdapCore::*field, void (LdapCore::*notify)()) {
	// A strong reference inside the lambdas would keep the connection alive beyond the reset in
	// the destructor.
	const QWeakPointer<ModelConnection> weak = mConnection;
	connect(
	    this, request, mModel.get(),
	    [weak, setter](T data) {
		    ModelConnection::toModel(weak, [setter, data](LdapModel &model) { (model.*setter)(data); });
	    },
	    Qt::DirectConnection);
	connect(
	    mModel.get(), changed, this,
	    [weak, field, notify](T value) {
		    ModelConnection::toCore(weak, [field, notify, value](LdapCore &core) {
			    setIfChanged(core.*field, value, [&] { emit(core.*notify)(); });
		    });
	    },
	    Qt::DirectConnection);
}

void LdapCore::setSelf(QSharedPointer<LdapCore> me) {
	// Comes before the bind() calls, which copy mConnection into their weak references and would
	// otherwise capture a null one.
	mConnection = ModelConnection::create(me, mModel);
	bind<QString>(&LdapCore::setServerUrl, &LdapModel::setServerUrl, &LdapModel::serverUrlChanged,
	              &LdapCore::mServerUrl, &LdapCore::serverUrlChanged);
	bind<QString>(&LdapCore::setBindDn, &LdapModel::setBindDn, &LdapModel::bindDnChanged, &LdapCore::mBindDn,
	              &LdapCore::bindDnChanged);
	// Held here until save(): the stored password never comes back to the user interface.
	connect(this, &LdapCore::setPassword, this,
	        [this](QString data) { setIfChanged(mPassword, data, [this] { emit passwordChanged(); }); });
	bind<kestrova::Ldap::AuthMethod>(&LdapCore::setAuthMethod, &LdapModel::setAuthMethod, &LdapModel::authMethodChanged,
	                                 &LdapCore::mAuthMethod, &LdapCore::authMethodChanged);
	bind<bool>(&LdapCore::setTls, &LdapModel::setTls, &LdapModel::tlsChanged, &LdapCore::mTls, &LdapCore::tlsChanged);
	bind<kestrova::Ldap::CertVerificationMode>(
	    &LdapCore::setServerCertificatesVerificationMode, &LdapModel::setServerCertificatesVerificationMode,
	    &LdapModel::serverCertificatesVerificationModeChanged, &LdapCore::mServerCertificatesVerificationMode,
	    &LdapCore::serverCertificatesVerificationModeChanged);
	bind<QString>(&LdapCore::setBaseObject, &LdapModel::setBaseObject, &LdapModel::baseObjectChanged,
	              &LdapCore::mBaseObject, &LdapCore::baseObjectChanged);
	bind<QString>(&LdapCore::setFilter, &LdapModel::setFilter, &LdapModel::filterChanged, &LdapCore::mFilter,
	              &LdapCore::filterChanged);
	bind<int>(&LdapCore::setLimit, &LdapModel::setLimit, &LdapModel::limitChanged, &LdapCore::mLimit,
	          &LdapCore::limitChanged);
	bind<int>(&LdapCore::setTimeout, &LdapModel::setTimeout, &LdapModel::timeoutChanged, &LdapCore::mTimeout,
	          &LdapCore::timeoutChanged);
	bind<int>(&LdapCore::setDelay, &LdapModel::setDelay, &LdapModel::delayChanged, &LdapCore::mDelay,
	          &LdapCore::delayChanged);
	bind<int>(&LdapCore::setMinCharacters, &LdapModel::setMinCharacters, &LdapModel::minCharactersChanged,
	          &LdapCore::mMinCharacters, &LdapCore::minCharactersChanged);
	bind<QString>(&LdapCore::setNameAttribute, &LdapModel::setNameAttribute, &LdapModel::nameAttributeChanged,
	              &LdapCore::mNameAttribute, &LdapCore::nameAttributeChanged);
	bind<QString>(&LdapCore::setSipAttribute, &LdapModel::setSipAttribute, &LdapModel::sipAttributeChanged,
	              &LdapCore::mSipAttribute, &LdapCore::sipAttributeChanged);
	bind<QString>(&LdapCore::setSipDomain, &LdapModel::setSipDomain, &LdapModel::sipDomainChanged,
	              &LdapCore::mSipDomain, &LdapCore::sipDomainChanged);
	bind<bool>(&LdapCore::setDebug, &LdapModel::setDebug, &LdapModel::debugChanged, &LdapCore::mDebug,
	           &LdapCore::debugChanged);
	// One direction only: the model works this flag out and the user interface has no request for
	// it, so bind() does not fit.
	connect(
	    mModel.get(), &LdapModel::passwordDroppedChanged, this,
	    [weak = QWeakPointer<ModelConnection>(mConnection)](bool dropped) {
		    ModelConnection::toCore(weak, [dropped](LdapCore &core) {
			    setIfChanged(core.mPasswordDropped, dropped, [&] { emit core.passwordDroppedChanged(); });
		    });
	    },
	    Qt::DirectConnection);
	// A save or a removal tells the contact searches, which query the directories afresh.
	const QWeakPointer<ModelConnection> weak = mConnection;
	// The model's signals come from the core thread, so the news is posted to the UI thread before
	// the settings announce it. Without a host or its settings it is dropped.
	const auto configChanged = [weak] {
		ModelConnection::toCore(weak, [](LdapCore &) {
			if (CoreHost *app = CoreHost::get())
				if (const auto settings = app->getSettings()) emit settings->ldapConfigChanged();
		});
	};
	connect(mModel.get(), &LdapModel::saved, this, configChanged, Qt::DirectConnection);
	connect(mModel.get(), &LdapModel::removed, this, configChanged, Qt::DirectConnection);
}

bool LdapCore::isEnabled() const {
	return mEnabled;
}

void LdapCore::setEnabled(bool value) {
	// Writing the value already held returns early and leaves `saved` as it was.
	if (!setIfChanged(mEnabled, value, [this] { emit enabledChanged(); })) return;
	setSaved(false);
}

bool LdapCore::isSaved() const {
	return mSaved;
}

void LdapCore::setSaved(bool value) {
	setIfChanged(mSaved, value, [this] { emit savedChanged(); });
}

bool LdapCore::isPasswordDropped() const {
	return mPasswordDropped;
}

QString LdapCore::getServerUrl() const {
	return mServerUrl;
}

QString LdapCore::getBaseObject() const {
	return mBaseObject;
}

QString LdapCore::getSipDomain() const {
	return mSipDomain;
}

void LdapCore::save() {
	const QWeakPointer<ModelConnection> weak = mConnection;
	// The flag and the password travel as copies, because the fields belong to the UI thread and
	// may change before the core thread runs this.
	ModelConnection::toModel(weak, [weak, enabled = mEnabled, password = mPassword](LdapModel &model) {
		Thread::mustBeInKestrovaThread(QStringLiteral("[LdapCore]: save"));
		// The values held back here must reach the model before model.save(), or the save would go
		// through without them.
		model.setEnabled(enabled);
		// No new password: the stored one stays.
		if (!password.isEmpty()) model.setPassword(password);
		model.save();
		// Posted after the model's own announcement of the save.
		ModelConnection::toCore(weak, [password](LdapCore &core) {
			core.setSaved(true);
			// Saved, it is the directory's: typed again meanwhile, it waits for the next save.
			if (core.mPassword == password) core.forgetPassword();
		});
	});
}

void LdapCore::forgetPassword() {
	setIfChanged(mPassword, QString(), [this] { emit passwordChanged(); });
}

void LdapCore::undo() {
	// A typed password reaches the model only in save(), so the model's revert() could not clear
	// it here.
	forgetPassword();
	const QWeakPointer<ModelConnection> weak = mConnection;
	ModelConnection::toModel(weak, [weak](LdapModel &model) {
		// The form's changes since the last save go; their echoes bring the saved values back here.
		model.revert();
		// No change signal of the model is bound to the enabled flag, so its value is sent back
		// explicitly, after the echoes of revert().
		ModelConnection::toCore(weak, [enabled = model.getEnabled()](LdapCore &core) { core.setEnabled(enabled); });
	});
}

void LdapCore::remove() {
	// Only the model is asked; the mirror keeps its values, and a list showing it has to drop the
	// row itself.
	ModelConnection::toModel(mConnection, [](LdapModel &model) {
		Thread::mustBeInKestrovaThread(QStringLiteral("[LdapCore]: remove"));
		model.remove();
	});
}

bool LdapCore::isValid() const {
	// Reads the mirrored fields, so a URL just typed counts once its echo has come back from the
	// model.
	return !mServerUrl.isEmpty() && !mBaseObject.isEmpty();
}
