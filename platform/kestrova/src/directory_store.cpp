#include "directory_store.h"

#include "kestrova/auth_info.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/directory.h"
#include "kestrova/factory.h"
#include "kestrova/friend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace kestrova {
namespace directory_store {
namespace {
const std::string SectionPrefix = "ldap_";
// The bind passwords, each with the server and bind DN it is for; the credentials address books use.
const QString LdapKey = QStringLiteral("ldap");
const QString CarddavKey = QStringLiteral("carddav");

// Realm and user of the credentials each core's address books use.
struct Mark {
	std::string realm;
	std::string username;
	// Read from a document that named no book for them.
	bool unclaimed = false;
};
using Marks = std::list<Mark>;
std::mutex marksMutex;
std::map<std::weak_ptr<const Core>, Marks, std::owner_less<std::weak_ptr<const Core>>> marks;

// False when the core already had that mark.
bool addMark(const Core &core, const Mark &added) {
	std::lock_guard<std::mutex> guard(marksMutex);
	for (auto it = marks.begin(); it != marks.end();)
		it = it->first.expired() ? marks.erase(it) : std::next(it);
	Marks &own = marks[core.weak_from_this()];
	if (std::any_of(own.begin(), own.end(),
	                [&](const Mark &mark) { return mark.realm == added.realm && mark.username == added.username; }))
		return false;
	own.push_back(added);
	return true;
}

// The bind password stored for that server and bind DN: an entry not given to an earlier section
// first. A document of an earlier version names the password by its section instead.
std::string bindPassword(const QJsonObject &secrets, const std::string &section, const std::string &server,
                         const std::string &bindDn, std::vector<bool> &used) {
	const QJsonArray entries = secrets.value(LdapKey).toArray();
	int fallback = -1;
	for (int i = 0; i < entries.size(); ++i) {
		const QJsonObject entry = entries.at(i).toObject();
		if (entry.value("server").toString().toStdString() != server ||
		    entry.value("bind_dn").toString().toStdString() != bindDn)
			continue;
		if (!used[size_t(i)]) {
			used[size_t(i)] = true;
			return entry.value("password").toString().toStdString();
		}
		if (fallback < 0) fallback = i;
	}
	if (fallback >= 0) return entries.at(fallback).toObject().value("password").toString().toStdString();
	return secrets.value(QString::fromStdString(section)).toString().toStdString();
}
} // namespace

void load(Core &core, Config &config, const std::string &secretsDocument) {
	if (!core.getRemoteContactDirectories().empty()) return;
	const QJsonObject secrets = QJsonDocument::fromJson(QByteArray::fromStdString(secretsDocument)).object();
	std::vector<bool> used(size_t(secrets.value(LdapKey).toArray().size()), false);
	// Everything is read before anything is registered: each registration writes the store again.
	std::list<std::shared_ptr<RemoteContactDirectory>> directories;
	for (const auto &section : config.getSectionsNamesList()) {
		if (section.rfind(SectionPrefix, 0) != 0) continue;
		auto params = core.createLdapParams();
		params->setServer(config.getString(section, "server", ""));
		params->setEnabled(config.getBool(section, "enabled", true));
		params->setDelay(config.getInt(section, "delay", params->getDelay()));
		params->setBindDn(config.getString(section, "bind_dn", ""));
		params->setPassword(bindPassword(secrets, section, params->getServer(), params->getBindDn(), used));
		params->setAuthMethod(Ldap::AuthMethod(config.getInt(section, "auth_method", int(params->getAuthMethod()))));
		params->enableTls(config.getBool(section, "tls", false));
		params->setServerCertificatesVerificationMode(Ldap::CertVerificationMode(
		    config.getInt(section, "verify", int(params->getServerCertificatesVerificationMode()))));
		params->setBaseObject(config.getString(section, "base_object", ""));
		params->setFilter(config.getString(section, "filter", params->getFilter()));
		params->setNameAttribute(config.getString(section, "name_attribute", params->getNameAttribute()));
		params->setSipAttribute(config.getString(section, "sip_attribute", params->getSipAttribute()));
		params->setSipDomain(config.getString(section, "sip_domain", ""));
		params->setDebugLevel(Ldap::DebugLevel(config.getInt(section, "debug", 0)));
		auto directory = core.createLdapRemoteContactDirectory(params);
		directory->setTimeout(unsigned(config.getInt(section, "timeout", int(directory->getTimeout()))));
		directory->setLimit(unsigned(config.getInt(section, "limit", int(directory->getLimit()))));
		directory->setMinCharacters(unsigned(config.getInt(section, "min_characters", 0)));
		directories.push_back(directory);
	}
	for (const auto &directory : directories)
		core.addRemoteContactDirectory(directory);
	for (const auto &value : secrets.value(CarddavKey).toArray()) {
		const QJsonObject entry = value.toObject();
		const std::string realm = entry.value("realm").toString().toStdString();
		const std::string username = entry.value("username").toString().toStdString();
		// A core started again still holds them.
		if (!core.findAuthInfo(realm, username, ""))
			core.addAuthInfo(Factory::get()->createAuthInfo(
			    username, "", entry.value("password").toString().toStdString(), "", realm, "", ""));
		// A document of an earlier version names no book.
		addMark(core, {realm, username, !entry.contains("books")});
		for (const auto &book : entry.value("books").toArray()) {
			const auto list = core.getFriendListByName(book.toString().toStdString());
			if (list && list->getAuthInfoRealm().empty()) list->setAuthInfoKey(realm, username);
		}
	}
}

bool rememberCredentials(const Core &core, const std::string &realm, const std::string &username) {
	return addMark(core, {realm, username});
}

namespace {
// The record of each mark that the filter keeps.
template <typename Keep> std::list<std::shared_ptr<const AuthInfo>> recordsOf(const Core &core, Keep keep) {
	Marks own;
	{
		std::lock_guard<std::mutex> guard(marksMutex);
		const auto it = marks.find(core.weak_from_this());
		if (it != marks.end()) own = it->second;
	}
	std::list<std::shared_ptr<const AuthInfo>> result;
	const auto records = core.getAuthInfoList();
	for (const auto &mark : own) {
		if (!keep(mark)) continue;
		for (auto it = records.rbegin(); it != records.rend(); ++it)
			if ((*it)->getRealm() == mark.realm && (*it)->getUsername() == mark.username &&
			    (*it)->getDomain().empty()) {
				result.push_back(*it);
				break;
			}
	}
	return result;
}

bool isUnclaimed(const Core &core, const std::string &realm, const std::string &username) {
	std::lock_guard<std::mutex> guard(marksMutex);
	const auto it = marks.find(core.weak_from_this());
	return it != marks.end() && std::any_of(it->second.begin(), it->second.end(), [&](const Mark &mark) {
		       return mark.unclaimed && mark.realm == realm && mark.username == username;
	       });
}
} // namespace

std::list<std::shared_ptr<const AuthInfo>> credentials(const Core &core) {
	return recordsOf(core, [](const Mark &) { return true; });
}

std::list<std::shared_ptr<const AuthInfo>> unclaimedCredentials(const Core &core) {
	return recordsOf(core, [](const Mark &mark) { return mark.unclaimed; });
}

void claimCredentials(const Core &core, const std::string &realm, const std::string &username) {
	std::lock_guard<std::mutex> guard(marksMutex);
	for (auto &mark : marks[core.weak_from_this()])
		if (mark.realm == realm && mark.username == username) mark.unclaimed = false;
}

std::string save(const Core &core, Config &config) {
	for (const auto &section : config.getSectionsNamesList())
		if (section.rfind(SectionPrefix, 0) == 0) config.cleanSection(section);
	QJsonArray passwords;
	int index = 0;
	for (const auto &directory : core.getRemoteContactDirectories()) {
		const auto params = directory->getLdapRemoteContactDirectory();
		if (!params) continue;
		const std::string section = SectionPrefix + std::to_string(index++);
		config.setString(section, "server", params->getServer());
		config.setBool(section, "enabled", params->getEnabled());
		config.setInt(section, "delay", params->getDelay());
		config.setString(section, "bind_dn", params->getBindDn());
		config.setInt(section, "auth_method", int(params->getAuthMethod()));
		config.setBool(section, "tls", params->tlsEnabled());
		config.setInt(section, "verify", int(params->getServerCertificatesVerificationMode()));
		config.setString(section, "base_object", params->getBaseObject());
		config.setString(section, "filter", params->getFilter());
		config.setString(section, "name_attribute", params->getNameAttribute());
		config.setString(section, "sip_attribute", params->getSipAttribute());
		config.setString(section, "sip_domain", params->getSipDomain());
		config.setInt(section, "debug", int(params->getDebugLevel()));
		config.setInt(section, "timeout", int(directory->getTimeout()));
		config.setInt(section, "limit", int(directory->getLimit()));
		config.setInt(section, "min_characters", int(directory->getMinCharacters()));
		if (!params->getPassword().empty())
			passwords.append(QJsonObject{{"server", QString::fromStdString(params->getServer())},
			                             {"bind_dn", QString::fromStdString(params->getBindDn())},
			                             {"password", QString::fromStdString(params->getPassword())}});
	}
	QJsonArray accepted;
	for (const auto &info : credentials(core)) {
		QJsonObject entry{{"realm", QString::fromStdString(info->getRealm())},
		                  {"username", QString::fromStdString(info->getUsername())},
		                  {"password", QString::fromStdString(info->getPassword())}};
		// Which books they answer; none named until a book claims those of an earlier version.
		if (!isUnclaimed(core, info->getRealm(), info->getUsername())) {
			QJsonArray books;
			for (const auto &list : core.getFriendsLists())
				if (list->getAuthInfoRealm() == info->getRealm() && list->getAuthInfoUsername() == info->getUsername())
					books.append(QString::fromStdString(list->getDisplayName()));
			entry.insert("books", books);
		}
		accepted.append(entry);
	}
	QJsonObject secrets;
	if (!passwords.isEmpty()) secrets.insert(LdapKey, passwords);
	if (!accepted.isEmpty()) secrets.insert(CarddavKey, accepted);
	return secrets.isEmpty() ? std::string() : QJsonDocument(secrets).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace directory_store
} // namespace kestrova
