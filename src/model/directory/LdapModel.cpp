#include "LdapModel.h"

#include "ServerUserInfo.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/core.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(LdapModel)

namespace {
// What a server keeps across a save and what a new one starts with.
constexpr unsigned int DefaultTimeout = 5;
constexpr unsigned int DefaultLimit = 50;
constexpr unsigned int DefaultMinCharacters = 0;
constexpr int NewServerDelay = 2000;

QString text(const std::string &value) {
	return UtilsBase::coreStringToAppString(value);
}
std::string coreText(const QString &value) {
	return UtilsBase::appStringToCoreString(value);
}
} // namespace

LdapModel::LdapModel(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory, QObject *parent)
    : QObject(parent), mDirectory(directory) {
	Thread::mustBeInKestrovaThread(getClassName());
	mDraft = directory ? copyOf(directory) : newDirectory();
	mParameters = mDraft->getLdapRemoteContactDirectory();
	if (directory) mKept = {getServerUrl(), getBindDn(), mParameters->getPassword()};
}

LdapModel::~LdapModel() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
}

std::shared_ptr<kestrova::RemoteContactDirectory>
LdapModel::copyOf(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory) {
	const auto copy = CoreModel::getInstance()->getCore()->createLdapRemoteContactDirectory(
	    directory->getLdapRemoteContactDirectory()->clone());
	copy->setTimeout(directory->getTimeout());
	copy->setLimit(directory->getLimit());
	copy->setMinCharacters(directory->getMinCharacters());
	return copy;
}

std::shared_ptr<kestrova::RemoteContactDirectory> LdapModel::newDirectory() {
	const auto core = CoreModel::getInstance()->getCore();
	const auto parameters = core->createLdapParams();
	parameters->enableTls(true);
	const auto directory = core->createLdapRemoteContactDirectory(parameters);
	directory->setDelay(NewServerDelay);
	directory->setTimeout(DefaultTimeout);
	directory->setLimit(DefaultLimit);
	directory->setMinCharacters(DefaultMinCharacters);
	directory->enable(true);
	return directory;
}

std::shared_ptr<kestrova::RemoteContactDirectory> LdapModel::getDirectory() const {
	return mDirectory;
}

bool LdapModel::getEnabled() const {
	return mDraft->enabled();
}
void LdapModel::setEnabled(const bool &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getEnabled(), data, [&] { mDraft->enable(data); }, &LdapModel::enabledChanged);
}

QString LdapModel::getServerUrl() const {
	return text(mDraft->getServerUrl());
}
void LdapModel::setServerUrl(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const ServerUserInfo typed(data);
	const QString url = typed.getAddress();
	update(
	    getServerUrl(), url, [&] { mDraft->setServerUrl(coreText(url)); }, &LdapModel::serverUrlChanged);
	if (typed.isGiven() && getBindDn().isEmpty()) setBindDn(typed.getUser());
	if (!typed.getPassword().isEmpty() && getBindDn() == typed.getUser())
		setPassword(typed.getPassword());
	else
		applyKeptPassword();
}

QString LdapModel::getBindDn() const {
	return text(mParameters->getBindDn());
}
void LdapModel::setBindDn(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getBindDn(), data, [&] { mParameters->setBindDn(coreText(data)); }, &LdapModel::bindDnChanged);
	applyKeptPassword();
}

QString LdapModel::getPassword() const {
	return text(mParameters->getPassword());
}
void LdapModel::setPassword(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Given now, it goes with the address and bind DN the server is saved with.
	mPasswordGiven = true;
	update(
	    getPassword(), data, [&] { mParameters->setPassword(coreText(data)); }, &LdapModel::passwordChanged);
	applyKeptPassword();
}

bool LdapModel::getPasswordDropped() const {
	return mPasswordDropped;
}

void LdapModel::applyKeptPassword() {
	const bool same = getServerUrl() == mKept.serverUrl && getBindDn() == mKept.bindDn;
	if (!mPasswordGiven && mParameters->getPassword() != (same ? mKept.password : std::string()))
		mParameters->setPassword(same ? mKept.password : std::string());
	const bool dropped = !mPasswordGiven && !same && !mKept.password.empty();
	if (dropped == mPasswordDropped) return;
	mPasswordDropped = dropped;
	emit passwordDroppedChanged(dropped);
}

kestrova::Ldap::AuthMethod LdapModel::getAuthMethod() const {
	return mParameters->getAuthMethod();
}
void LdapModel::setAuthMethod(const kestrova::Ldap::AuthMethod &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getAuthMethod(), data, [&] { mParameters->setAuthMethod(data); }, &LdapModel::authMethodChanged);
}

bool LdapModel::getTls() const {
	return mParameters->tlsEnabled();
}
void LdapModel::setTls(const bool &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getTls(), data, [&] { mParameters->enableTls(data); }, &LdapModel::tlsChanged);
}

kestrova::Ldap::CertVerificationMode LdapModel::getServerCertificatesVerificationMode() const {
	return mParameters->getServerCertificatesVerificationMode();
}
void LdapModel::setServerCertificatesVerificationMode(const kestrova::Ldap::CertVerificationMode &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getServerCertificatesVerificationMode(), data,
	    [&] { mParameters->setServerCertificatesVerificationMode(data); },
	    &LdapModel::serverCertificatesVerificationModeChanged);
}

QString LdapModel::getBaseObject() const {
	return text(mParameters->getBaseObject());
}
void LdapModel::setBaseObject(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getBaseObject(), data, [&] { mParameters->setBaseObject(coreText(data)); }, &LdapModel::baseObjectChanged);
}

QString LdapModel::getFilter() const {
	return text(mParameters->getFilter());
}
void LdapModel::setFilter(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getFilter(), data, [&] { mParameters->setFilter(coreText(data)); }, &LdapModel::filterChanged);
}

int LdapModel::getLimit() const {
	return int(mDraft->getLimit());
}
void LdapModel::setLimit(const int &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getLimit(), data, [&] { mDraft->setLimit(static_cast<unsigned int>(data)); }, &LdapModel::limitChanged);
}

int LdapModel::getTimeout() const {
	return int(mDraft->getTimeout());
}
void LdapModel::setTimeout(const int &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getTimeout(), data, [&] { mDraft->setTimeout(static_cast<unsigned int>(data)); }, &LdapModel::timeoutChanged);
}

int LdapModel::getDelay() const {
	return mDraft->getDelay();
}
void LdapModel::setDelay(const int &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getDelay(), data, [&] { mDraft->setDelay(data); }, &LdapModel::delayChanged);
}

int LdapModel::getMinCharacters() const {
	return int(mDraft->getMinCharacters());
}
void LdapModel::setMinCharacters(const int &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getMinCharacters(), data, [&] { mDraft->setMinCharacters(static_cast<unsigned int>(data)); },
	    &LdapModel::minCharactersChanged);
}

QString LdapModel::getNameAttribute() const {
	return text(mParameters->getNameAttribute());
}
void LdapModel::setNameAttribute(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getNameAttribute(), data, [&] { mParameters->setNameAttribute(coreText(data)); },
	    &LdapModel::nameAttributeChanged);
}

QString LdapModel::getSipAttribute() const {
	return text(mParameters->getSipAttribute());
}
void LdapModel::setSipAttribute(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getSipAttribute(), data, [&] { mParameters->setSipAttribute(coreText(data)); },
	    &LdapModel::sipAttributeChanged);
}

QString LdapModel::getSipDomain() const {
	return text(mParameters->getSipDomain());
}
void LdapModel::setSipDomain(const QString &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getSipDomain(), data, [&] { mParameters->setSipDomain(coreText(data)); }, &LdapModel::sipDomainChanged);
}

bool LdapModel::getDebug() const {
	return mParameters->getDebugLevel() == kestrova::Ldap::DebugLevel::Verbose;
}
void LdapModel::setDebug(const bool &data) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	update(
	    getDebug(), data,
	    [&] {
		    const auto level = data ? kestrova::Ldap::DebugLevel::Verbose : kestrova::Ldap::DebugLevel::Off;
		    mParameters->setDebugLevel(level);
		    // A saved server takes the switch at once, and nothing else of the form: the values typed
		    // since wait for Save. A new server has nothing saved to switch yet.
		    if (!mDirectory) return;
		    const auto parameters = mDirectory->getLdapRemoteContactDirectory();
		    parameters->setDebugLevel(level);
		    replaceSaved(parameters, *mDirectory);
	    },
	    &LdapModel::debugChanged);
}

void LdapModel::replaceSaved(const std::shared_ptr<kestrova::LdapParams> &parameters,
                             const kestrova::RemoteContactDirectory &values) {
	const auto core = CoreModel::getInstance()->getCore();
	const unsigned int timeout = values.getTimeout();
	const unsigned int limit = values.getLimit();
	const unsigned int minCharacters = values.getMinCharacters();
	if (mDirectory) core->removeRemoteContactDirectory(mDirectory);
	mDirectory = core->createLdapRemoteContactDirectory(parameters);
	mDirectory->setTimeout(timeout);
	mDirectory->setLimit(limit);
	mDirectory->setMinCharacters(minCharacters);
	core->addRemoteContactDirectory(mDirectory);
	qDebug().noquote() << log().arg("LDAP Server saved");
	if (const auto cache = core->getFriendListByName("ldap_friends")) core->removeFriendList(cache);
	emit saved();
}

void LdapModel::save() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// The core's directory takes the copy's values (on its own parameters, which the copy is not:
	// the copy goes on being the form's), made again.
	std::shared_ptr<kestrova::LdapParams> parameters;
	if (mDirectory) {
		parameters = mDirectory->getLdapRemoteContactDirectory();
		parameters->copyFrom(*mParameters);
	} else {
		parameters = mParameters->clone();
	}
	// Saved, the password it holds (none when it was given for another address or bind DN) is
	// the one kept for these.
	mKept = {getServerUrl(), getBindDn(), mParameters->getPassword()};
	mPasswordGiven = false;
	applyKeptPassword();
	replaceSaved(parameters, *mDraft);
}

void LdapModel::revert() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto saved = mDirectory ? mDirectory : newDirectory();
	const auto values = saved->getLdapRemoteContactDirectory();
	mPasswordGiven = false;
	// Each setter announces what differs; the address and bind DN bring the kept password back.
	setServerUrl(text(values->getServer()));
	setBindDn(text(values->getBindDn()));
	setAuthMethod(values->getAuthMethod());
	setTls(values->tlsEnabled());
	setServerCertificatesVerificationMode(values->getServerCertificatesVerificationMode());
	setBaseObject(text(values->getBaseObject()));
	setFilter(text(values->getFilter()));
	setLimit(int(saved->getLimit()));
	setTimeout(int(saved->getTimeout()));
	setDelay(saved->getDelay());
	setMinCharacters(int(saved->getMinCharacters()));
	setNameAttribute(text(values->getNameAttribute()));
	setSipAttribute(text(values->getSipAttribute()));
	setSipDomain(text(values->getSipDomain()));
	setDebug(values->getDebugLevel() == kestrova::Ldap::DebugLevel::Verbose);
	setEnabled(saved->enabled());
	applyKeptPassword();
}

void LdapModel::remove() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (mDirectory) CoreModel::getInstance()->getCore()->removeRemoteContactDirectory(mDirectory);
	qDebug().noquote() << log().arg("LDAP Server removed");
	emit removed();
}
