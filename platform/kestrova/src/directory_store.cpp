#include "directory_store.h"

#include "carddav_sync.h"
#include "kept_accounts.h"
#include "kestrova/account.h"
#include "kestrova/auth_info.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/directory.h"
#include "kestrova/factory.h"
#include "kestrova/friend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kestrova {
namespace directory_store {
namespace {
using kept_accounts::KeptAccount;
using kept_accounts::keptAccountOf;
const std::string SectionPrefix = "ldap_";
// The bind passwords, each with the server and bind DN it is for; the credentials address books
// use, each with the books it answers; the whole addresses of address books. A book is named by its
// name and its address as the friends database keeps it.
const QString LdapKey = QStringLiteral("ldap");
const QString CarddavKey = QStringLiteral("carddav");
const QString BooksKey = QStringLiteral("books");
// The account that credentials were kept with (its identity, server and route).
const QString AccountKey = QStringLiteral("account");

// A server address an earlier version stored with its user information: written so until a kept
// document holds the password it gave, as long as the directory still uses it.
struct FormerServer {
	std::weak_ptr<LdapParams> params;
	std::string whole;
	std::string server;
	std::string bindDn;
	std::string password;
};
// An address book's whole address that an earlier version stored: likewise, while the book has it.
struct FormerBook {
	std::weak_ptr<FriendList> list;
	std::string whole;
};

// Realm and user of credentials the core keeps with the directories' secrets: those its address
// books use or their servers accepted; those kept with an account, which answer it alone (the
// record the core holds for them); and those kept for no book and no account (an earlier version's
// that could not be told whose), which are given to none.
struct Mark {
	std::string realm;
	std::string username;
	std::optional<KeptAccount> account;
	std::weak_ptr<const AuthInfo> record;
};

// A stored directory as load() read it: a document of an earlier version names its password by
// the section.
struct LoadedSection {
	std::string name;
	std::string server;
	std::string bindDn;
};
// An address book as load() found it, with the address it had: one an earlier version made,
// unless it was made since.
struct LoadedBook {
	std::weak_ptr<FriendList> list;
	std::string address;
};

struct State {
	bool loaded = false;
	// The directories of the configuration before a provisioning document was applied to it, at
	// the core's first start: an earlier version's password named by its section is theirs.
	bool provisionedRead = false;
	std::list<LoadedSection> beforeProvisioning;
	std::list<Mark> marks;
	std::list<FormerServer> servers;
	std::list<FormerBook> books;
	std::list<LoadedSection> sections;
	std::list<LoadedBook> loadedBooks;
	// Books that more than one credential of an earlier version could be for, not told yet.
	std::list<std::string> withoutPassword;
	// What the last document handed in holds for directories and books the core could not read
	// (heldBack): handed out again as it stands.
	QJsonObject held;
	// The sections that keep their names (those a provisioning document named), and the directory
	// load() made of each: a document applied again at the next start finds it there.
	std::set<std::string> fixedSections;
	std::list<std::pair<std::weak_ptr<RemoteContactDirectory>, std::string>> fixedDirectories;
	// The section each directory's parameters were read from or last written to: one that keeps
	// its section is left as it stands while it reads back as the directory is.
	std::list<std::pair<std::weak_ptr<const LdapParams>, std::string>> placed;
};
std::mutex statesMutex;
std::map<std::weak_ptr<const Core>, State, std::owner_less<std::weak_ptr<const Core>>> states;

// That core's state, made on first use; statesMutex held.
State &stateOf(const Core &core) {
	for (auto it = states.begin(); it != states.end();)
		it = it->first.expired() ? states.erase(it) : std::next(it);
	return states[core.weak_from_this()];
}

// The document's object; none for one that cannot be read whole, or holds no object.
std::optional<QJsonObject> readWhole(const std::string &document) {
	QJsonParseError error;
	const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(document), &error);
	if (error.error != QJsonParseError::NoError || !read.isObject()) return std::nullopt;
	return read.object();
}

// Empty for a document that cannot be read.
QJsonObject parse(const std::string &document) {
	return readWhole(document).value_or(QJsonObject());
}

std::string text(const QJsonValue &entry, const char *key) {
	return entry.toObject().value(QLatin1String(key)).toString().toStdString();
}

bool carriesSecrets(const std::string &bookAddress) {
	return detail::storedListAddress(bookAddress) != bookAddress;
}

// False when the core already had that mark.
bool addMark(const Core &core, const Mark &added) {
	std::lock_guard<std::mutex> guard(statesMutex);
	auto &own = stateOf(core).marks;
	if (std::any_of(own.begin(), own.end(), [&](const Mark &mark) {
		    return mark.realm == added.realm && mark.username == added.username && mark.account == added.account;
	    }))
		return false;
	own.push_back(added);
	return true;
}

// The record the core holds for credentials kept with that account; null when none.
std::shared_ptr<const AuthInfo> recordKeptWith(const Core &core, const std::string &realm, const std::string &username,
                                               const KeptAccount &account) {
	std::shared_ptr<const AuthInfo> record;
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		for (const auto &mark : stateOf(core).marks)
			if (mark.account == account && mark.realm == realm && mark.username == username)
				record = mark.record.lock();
	}
	const auto records = core.getAuthInfoList();
	return std::find(records.begin(), records.end(), record) == records.end() ? nullptr : record;
}

// The core keeps those credentials (a core started again still holds them). Kept with an account,
// they are a record of its identity's domain, which answers that account alone.
void take(Core &core, const std::string &realm, const std::string &username, const std::string &password,
          const std::optional<KeptAccount> &account = std::nullopt) {
	if (!account) {
		if (!core.findAuthInfo(realm, username, ""))
			core.addAuthInfo(Factory::get()->createAuthInfo(username, "", password, "", realm, "", ""));
		addMark(core, {realm, username, std::nullopt, {}});
		return;
	}
	const std::string domain = kept_accounts::domainOf(*account);
	// An account that reads as no address names no one: kept for none, not lost.
	if (domain.empty()) return take(core, realm, username, password);
	if (recordKeptWith(core, realm, username, *account)) return;
	core.addAuthInfo(Factory::get()->createAuthInfo(username, "", password, "", realm, domain, ""));
	// The core's own copy of it, the newest.
	const auto records = core.getAuthInfoList();
	std::lock_guard<std::mutex> guard(statesMutex);
	auto &marks = stateOf(core).marks;
	marks.remove_if(
	    [&](const Mark &mark) { return mark.account == account && mark.realm == realm && mark.username == username; });
	marks.push_back({realm, username, account, records.back()});
}

// The account of an entry that names one; none otherwise.
std::optional<KeptAccount> accountOf(const QJsonObject &entry) {
	if (!entry.value(AccountKey).isObject()) return std::nullopt;
	const QJsonValue account = entry.value(AccountKey);
	return KeptAccount{text(account, "identity"), text(account, "server"), text(account, "route")};
}

// A book as the document names it: its name and its address as the friends database keeps it.
QJsonObject bookEntry(const FriendList &list) {
	return QJsonObject{{"name", QString::fromStdString(list.getDisplayName())},
	                   {"address", QString::fromStdString(detail::storedListAddress(list.getUri()))}};
}

// Whether the entry names that book. A name alone (a document of a version that did not name the
// address) names the book of that name whatever its address.
bool names(const QJsonValue &entry, const FriendList &list) {
	if (entry.isString()) return entry.toString().toStdString() == list.getDisplayName();
	return text(entry, "name") == list.getDisplayName() &&
	       text(entry, "address") == detail::storedListAddress(list.getUri());
}

// The bind password stored for that server and bind DN: an entry not given to an earlier section
// first. A document of an earlier version names the password by its section instead.
std::string bindPassword(const QJsonObject &secrets, const std::string &section, const std::string &server,
                         const std::string &bindDn, std::vector<bool> &used) {
	const QJsonArray entries = secrets.value(LdapKey).toArray();
	int fallback = -1;
	for (int i = 0; i < entries.size(); ++i) {
		if (text(entries.at(i), "server") != server || text(entries.at(i), "bind_dn") != bindDn) continue;
		if (!used[size_t(i)]) {
			used[size_t(i)] = true;
			return text(entries.at(i), "password");
		}
		if (fallback < 0) fallback = i;
	}
	if (fallback >= 0) return text(entries.at(fallback), "password");
	return section.empty() ? std::string() : secrets.value(QString::fromStdString(section)).toString().toStdString();
}

// A section as load() reads it: its server without user information, and its bind DN (the user
// the server names when it has none); the password the server names goes to typedPassword.
LoadedSection sectionOf(const Config &config, const std::string &section, std::string *typedPassword = nullptr) {
	const std::string configured = config.getString(section, "server", "");
	std::string server = configured, user, password;
	splitUserInfo(configured, server, user, password);
	const std::string bindDn = config.getString(section, "bind_dn", "");
	if (typedPassword) *typedPassword = password;
	return {section, server, bindDn.empty() ? user : bindDn};
}

// The section's name when an earlier version's password named by it may go to that server and bind
// DN: those the section held before any provisioning document; "" otherwise (no such section then).
std::string formerSectionName(const Core &core, const std::string &section, const std::string &server,
                              const std::string &bindDn) {
	std::lock_guard<std::mutex> guard(statesMutex);
	const auto &before = stateOf(core).beforeProvisioning;
	const bool held = std::any_of(before.begin(), before.end(), [&](const LoadedSection &loaded) {
		return loaded.name == section && loaded.server == server && loaded.bindDn == bindDn;
	});
	return held ? section : std::string();
}

// A directory as its section reads, without its password: the server as configured, and the user
// and password its user information names (an earlier version kept the address as typed).
struct SectionRead {
	std::shared_ptr<LdapParams> params;
	std::shared_ptr<RemoteContactDirectory> directory;
	std::string configured;
	std::string user;
	std::string typedPassword;
	// As the section gives it: "" where the user information names the bind DN.
	std::string bindDn;
};

SectionRead readSection(const Core &core, const Config &config, const std::string &section) {
	SectionRead read;
	read.params = core.createLdapParams();
	const auto &params = read.params;
	read.configured = config.getString(section, "server", "");
	std::string server = read.configured;
	splitUserInfo(read.configured, server, read.user, read.typedPassword);
	params->setServer(server);
	read.bindDn = config.getString(section, "bind_dn", "");
	params->setBindDn(read.bindDn.empty() ? read.user : read.bindDn);
	params->setEnabled(config.getBool(section, "enabled", true));
	params->setDelay(config.getInt(section, "delay", params->getDelay()));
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
	read.directory = core.createLdapRemoteContactDirectory(params);
	const auto &directory = read.directory;
	directory->setTimeout(unsigned(config.getInt(section, "timeout", int(directory->getTimeout()))));
	directory->setLimit(unsigned(config.getInt(section, "limit", int(directory->getLimit()))));
	directory->setMinCharacters(unsigned(config.getInt(section, "min_characters", 0)));
	return read;
}

// The entries of a directory's section, in the order they are written: server is the address it
// is written with.
std::vector<std::pair<std::string, std::string>> entriesOf(const RemoteContactDirectory &directory,
                                                           const LdapParams &params, const std::string &server) {
	const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
	const auto number = [](long long value) { return std::to_string(value); };
	return {{"server", server},
	        {"enabled", flag(params.getEnabled())},
	        {"delay", number(params.getDelay())},
	        {"bind_dn", params.getBindDn()},
	        {"auth_method", number(int(params.getAuthMethod()))},
	        {"tls", flag(params.tlsEnabled())},
	        {"verify", number(int(params.getServerCertificatesVerificationMode()))},
	        {"base_object", params.getBaseObject()},
	        {"filter", params.getFilter()},
	        {"name_attribute", params.getNameAttribute()},
	        {"sip_attribute", params.getSipAttribute()},
	        {"sip_domain", params.getSipDomain()},
	        {"debug", number(int(params.getDebugLevel()))},
	        {"timeout", number(directory.getTimeout())},
	        {"limit", number(directory.getLimit())},
	        {"min_characters", number(directory.getMinCharacters())}};
}

bool holds(const QJsonObject &secrets, const FormerServer &former) {
	const QJsonArray entries = secrets.value(LdapKey).toArray();
	return std::any_of(entries.begin(), entries.end(), [&former](const QJsonValue &entry) {
		return text(entry, "server") == former.server && text(entry, "bind_dn") == former.bindDn &&
		       text(entry, "password") == former.password;
	});
}

bool holds(const QJsonObject &secrets, const FormerBook &former) {
	const QJsonArray entries = secrets.value(BooksKey).toArray();
	return std::any_of(entries.begin(), entries.end(),
	                   [&former](const QJsonValue &entry) { return text(entry, "whole") == former.whole; });
}

// Whether the directory still uses what an earlier version gave it.
bool current(const FormerServer &former, const std::shared_ptr<LdapParams> &params) {
	return params && former.params.lock() == params && params->getServer() == former.server &&
	       params->getBindDn() == former.bindDn && params->getPassword() == former.password;
}

bool current(const FormerBook &former, const std::list<std::shared_ptr<FriendList>> &lists) {
	const auto list = former.list.lock();
	return list && list->getUri() == former.whole && std::find(lists.begin(), lists.end(), list) != lists.end();
}

// The user name a book's address names ("" for none), as an earlier version kept it.
std::string userOf(const FriendList &list) {
	return QUrl(QString::fromStdString(list.getUri())).userName().toStdString();
}

// Credentials kept for no book: those this version kept for none (forNone), and those an earlier
// version kept without naming their book (unnamed). Each goes to the account it is for (ownerOf);
// what no account takes of the earlier version's goes to the one book of that version (one the
// core held at its start, at the address it had, with no credentials of its own) it can be for,
// known by what that version kept with the book, the user name its address names (a book whose
// address names none could be any's), never by a realm a server names. Where a book could take
// more than one, or one more than one book, none is given and the book is to be told that its
// password must be typed again. What neither takes, the core keeps for none.
void matchEarlierCredentials(Core &core, const std::list<QJsonObject> &unnamed, const std::list<QJsonObject> &forNone) {
	// Whose they are is told by every book and account there is: while the friends database or an
	// account's section was not read whole, they go to none, and the earlier version's are handed
	// out as they came (heldBack), for a start that reads them all.
	const bool allRead = core.storeReadWhole(StoreKind::Contacts) && core.accountsReadWhole();
	const auto keep = [&](const QJsonObject &entry) {
		const std::string realm = text(entry, "realm");
		const std::string username = text(entry, "username");
		const auto account = allRead ? kept_accounts::ownerOf(core, realm, username) : std::nullopt;
		take(core, realm, username, text(entry, "password"), account);
		return account.has_value();
	};
	for (const auto &entry : forNone)
		keep(entry);
	const auto lists = core.getFriendsLists();
	std::vector<std::shared_ptr<FriendList>> books;
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		for (const auto &loaded : stateOf(core).loadedBooks)
			if (const auto list = loaded.list.lock(); list && list->getUri() == loaded.address &&
			                                          list->getAuthInfoRealm().empty() &&
			                                          std::find(lists.begin(), lists.end(), list) != lists.end())
				books.push_back(list);
	}
	std::vector<std::shared_ptr<const AuthInfo>> records;
	for (const auto &entry : unnamed)
		if (!keep(entry) && !kept_accounts::namesAccount(core, text(entry, "realm"), text(entry, "username")))
			records.push_back(Factory::get()->createAuthInfo(text(entry, "username"), "", text(entry, "password"), "",
			                                                 text(entry, "realm"), "", ""));
	if (!allRead) return;
	const auto fits = [](const AuthInfo &record, const FriendList &book) {
		const std::string user = userOf(book);
		return user.empty() || user == record.getUsername();
	};
	std::vector<std::string> untold;
	for (const auto &book : books) {
		std::vector<std::shared_ptr<const AuthInfo>> candidates;
		for (const auto &record : records)
			if (fits(*record, *book)) candidates.push_back(record);
		if (candidates.empty()) continue;
		const auto &record = *candidates.front();
		if (candidates.size() == 1 &&
		    std::count_if(books.begin(), books.end(), [&](const auto &other) { return fits(record, *other); }) == 1)
			book->setAuthInfoKey(record.getRealm(), record.getUsername());
		else
			untold.push_back(book->getDisplayName());
	}
	std::lock_guard<std::mutex> guard(statesMutex);
	auto &told = stateOf(core).withoutPassword;
	told.insert(told.end(), untold.begin(), untold.end());
}

// The credentials of the document that the core does not hold yet: those kept with an account go
// to it; the others are each given to the books they name that have none (a book whose address
// changed since is not named any more). Credentials that named books none of which is left are
// not taken; those named for no book, and those an earlier version kept without naming their
// book, go to the account or the one book they can be for (matchEarlierCredentials).
void takeCredentials(Core &core, const QJsonObject &secrets) {
	const auto lists = core.getFriendsLists();
	std::list<QJsonObject> unnamed, forNone;
	for (const auto &value : secrets.value(CarddavKey).toArray()) {
		const QJsonObject entry = value.toObject();
		const std::string realm = text(entry, "realm");
		const std::string username = text(entry, "username");
		if (const auto account = accountOf(entry)) {
			take(core, realm, username, text(entry, "password"), account);
			continue;
		}
		if (!entry.contains(BooksKey)) {
			unnamed.push_back(entry);
			continue;
		}
		const QJsonArray named = entry.value(BooksKey).toArray();
		if (named.isEmpty()) {
			forNone.push_back(entry);
			continue;
		}
		std::list<std::shared_ptr<FriendList>> answered;
		for (const auto &book : named)
			for (const auto &list : lists)
				if (list->getType() == FriendList::Type::CardDAV && names(book, *list)) answered.push_back(list);
		if (answered.empty()) continue;
		take(core, realm, username, text(entry, "password"));
		for (const auto &list : answered)
			if (list->getAuthInfoRealm().empty()) list->setAuthInfoKey(realm, username);
	}
	matchEarlierCredentials(core, unnamed, forNone);
}

// The cards of a book whose address carries user information are addressed with it, as its
// server's listing names them (the friends database keeps them without it).
void addressCards(const std::shared_ptr<FriendList> &list) {
	const QUrl book(QString::fromStdString(list->getUri()));
	if (book.userInfo().isEmpty()) return;
	for (const auto &contact : list->getFriends()) {
		detail::RemoteCard card = detail::remoteCardOf(contact);
		QUrl href(QString::fromStdString(card.href));
		if (card.href.empty() || !href.userInfo().isEmpty() || href.scheme() != book.scheme() ||
		    href.host() != book.host() || href.port() != book.port())
			continue;
		href.setUserInfo(book.userInfo());
		card.href = href.toString().toStdString();
		detail::setRemoteCard(contact, card);
	}
}

// Each address book whose address is the one an entry names for it (as the friends database keeps
// it) takes the whole address of the entry; one that holds a whole address keeps it.
void takeBookAddresses(const Core &core, const QJsonObject &secrets) {
	const QJsonArray entries = secrets.value(BooksKey).toArray();
	std::vector<bool> used(size_t(entries.size()), false);
	for (const auto &list : core.getFriendsLists()) {
		if (list->getType() != FriendList::Type::CardDAV || carriesSecrets(list->getUri())) continue;
		for (int i = 0; i < entries.size(); ++i) {
			if (used[size_t(i)] || text(entries.at(i), "name") != list->getDisplayName() ||
			    text(entries.at(i), "address") != list->getUri())
				continue;
			used[size_t(i)] = true;
			list->setUri(text(entries.at(i), "whole"));
			addressCards(list);
			break;
		}
	}
}

// The directories without a password take the one kept for their server and bind DN (by the
// section they were read from, in a document of an earlier version, while they have its server
// and bind DN still).
void takeBindPasswords(const Core &core, const QJsonObject &secrets) {
	std::list<LoadedSection> sections;
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		sections = stateOf(core).sections;
	}
	std::vector<bool> used(size_t(secrets.value(LdapKey).toArray().size()), false);
	for (const auto &directory : core.getRemoteContactDirectories()) {
		const auto params = directory->getLdapRemoteContactDirectory();
		if (!params || !params->getPassword().empty()) continue;
		std::string section;
		const auto read = std::find_if(sections.begin(), sections.end(), [&params](const LoadedSection &loaded) {
			return loaded.server == params->getServer() && loaded.bindDn == params->getBindDn();
		});
		if (read != sections.end()) {
			// "" unless the section had that server and bind DN before any provisioning document.
			section = read->name;
			sections.erase(read);
		}
		const std::string password = bindPassword(secrets, section, params->getServer(), params->getBindDn(), used);
		if (!password.empty()) params->setPassword(password);
	}
}

// What the document holds for the directories and address books of files the core could not read
// whole: the bind passwords of servers no directory has while an LDAP section of the
// configuration was not read, and while the friends database was not, the credentials and whole
// addresses of books it does not hold; with those an earlier version kept for no named book while
// the books or the accounts they may be for were not all read. Each is handed out again as it
// stands, after the core's own, until a start that reads them takes them.
QJsonObject heldBack(const Core &core, const QJsonObject &secrets) {
	QJsonObject held;
	const auto keep = [&](const QString &key, const std::function<bool(const QJsonValue &)> &unread) {
		QJsonArray entries;
		for (const auto &entry : secrets.value(key).toArray())
			if (unread(entry)) entries.append(entry);
		if (!entries.isEmpty()) held.insert(key, entries);
	};
	if (!serversReadWhole(*core.getConfig())) {
		const auto directories = core.getRemoteContactDirectories();
		keep(LdapKey, [&directories](const QJsonValue &entry) {
			return std::none_of(directories.begin(), directories.end(), [&entry](const auto &directory) {
				const auto params = directory->getLdapRemoteContactDirectory();
				return params && params->getServer() == text(entry, "server") &&
				       params->getBindDn() == text(entry, "bind_dn");
			});
		});
	}
	const bool booksRead = core.storeReadWhole(StoreKind::Contacts);
	if (booksRead && core.accountsReadWhole()) return held;
	const auto lists = core.getFriendsLists();
	const auto absent = [&lists](const QJsonValue &book) {
		return std::none_of(lists.begin(), lists.end(), [&book](const auto &list) {
			return list->getType() == FriendList::Type::CardDAV && names(book, *list);
		});
	};
	keep(CarddavKey, [&](const QJsonValue &value) {
		const QJsonObject entry = value.toObject();
		if (!entry.contains(BooksKey)) return true;
		const QJsonArray named = entry.value(BooksKey).toArray();
		return !booksRead && std::any_of(named.begin(), named.end(), absent);
	});
	if (!booksRead) keep(BooksKey, absent);
	return held;
}

void holdBack(const Core &core, const QJsonObject &secrets) {
	QJsonObject held = heldBack(core, secrets);
	std::lock_guard<std::mutex> guard(statesMutex);
	stateOf(core).held = std::move(held);
}

// Forgets what the document holds of an earlier version's secrets; true when it held any.
bool release(const Core &core, const QJsonObject &secrets) {
	std::lock_guard<std::mutex> guard(statesMutex);
	State &state = stateOf(core);
	const size_t before = state.servers.size() + state.books.size();
	state.servers.remove_if([&](const FormerServer &former) { return holds(secrets, former); });
	state.books.remove_if([&](const FormerBook &former) { return holds(secrets, former); });
	return state.servers.size() + state.books.size() != before;
}
} // namespace

void load(Core &core, Config &config, const std::string &secretsDocument, const std::set<std::string> &fixed) {
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		State &state = stateOf(core);
		// Those of the first start only: a core started again holds books made since.
		if (!state.loaded)
			for (const auto &list : core.getFriendsLists())
				if (list->getType() == FriendList::Type::CardDAV) state.loadedBooks.push_back({list, list->getUri()});
		state.loaded = true;
	}
	if (!core.getRemoteContactDirectories().empty()) return;
	const QJsonObject secrets = parse(secretsDocument);
	std::vector<bool> used(size_t(secrets.value(LdapKey).toArray().size()), false);
	// Everything is read before anything is registered: each registration writes the store again.
	std::list<std::shared_ptr<RemoteContactDirectory>> directories;
	std::list<FormerServer> formers;
	std::list<LoadedSection> sections;
	std::set<std::string> fixedSections;
	std::list<std::pair<std::weak_ptr<RemoteContactDirectory>, std::string>> fixedDirectories;
	std::list<std::pair<std::weak_ptr<const LdapParams>, std::string>> placed;
	for (const auto &section : config.getSectionsNamesList()) {
		if (section.rfind(SectionPrefix, 0) != 0) continue;
		// A section of which no line was read (a header left for a later section of its name, a
		// line the reader could not read) is no directory: it would be one without a server.
		if (config.getKeysNamesList(section).empty()) continue;
		if (fixed.count(section)) fixedSections.insert(section);
		const SectionRead read = readSection(core, config, section);
		const auto &params = read.params;
		const std::string bindDn = read.bindDn.empty() ? read.user : read.bindDn;
		// A password named by its section goes only to the server and bind DN the section had
		// before any provisioning document: never to those a document named.
		const std::string earlier = formerSectionName(core, section, params->getServer(), bindDn);
		if (!read.typedPassword.empty() && params->getBindDn() == read.user) {
			// The user information of an address an earlier version kept as typed is newer than the
			// document's password (that version ran last).
			params->setPassword(read.typedPassword);
			FormerServer former{params, read.configured, params->getServer(), read.user, read.typedPassword};
			if (!holds(secrets, former)) formers.push_back(std::move(former));
		} else {
			params->setPassword(bindPassword(secrets, earlier, params->getServer(), params->getBindDn(), used));
		}
		sections.push_back({earlier, params->getServer(), params->getBindDn()});
		directories.push_back(read.directory);
		placed.emplace_back(params, section);
		if (fixed.count(section)) fixedDirectories.emplace_back(read.directory, section);
	}
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		State &state = stateOf(core);
		state.servers = formers;
		state.sections = sections;
		state.fixedSections = std::move(fixedSections);
		state.fixedDirectories = std::move(fixedDirectories);
		state.placed = std::move(placed);
	}
	for (const auto &directory : directories)
		core.addRemoteContactDirectory(directory);
	// The whole addresses first: an earlier version's credentials go by the user name they name.
	takeBookAddresses(core, secrets);
	takeCredentials(core, secrets);
	holdBack(core, secrets);
	release(core, secrets);
}

void readBeforeProvisioning(const Core &core, const Config &config) {
	std::list<LoadedSection> sections;
	for (const auto &section : config.getSectionsNamesList())
		if (section.rfind(SectionPrefix, 0) == 0) sections.push_back(sectionOf(config, section));
	std::lock_guard<std::mutex> guard(statesMutex);
	State &state = stateOf(core);
	// A core started again has applied a document already.
	if (state.provisionedRead) return;
	state.provisionedRead = true;
	state.beforeProvisioning = std::move(sections);
}

bool keepsBindPassword(const Config &config, const std::string &section, const std::string &secretsDocument) {
	// No directory, no password of its: an earlier version's named by the section goes to none.
	if (section.rfind(SectionPrefix, 0) != 0 || !config.hasSection(section)) return false;
	std::string typedPassword;
	const LoadedSection read = sectionOf(config, section, &typedPassword);
	// A directory that binds as someone binds with a password, kept in the keychain (which may not
	// have answered yet); an earlier version's is in its server address, or named by its section.
	if (!typedPassword.empty() || !read.bindDn.empty()) return true;
	const QJsonObject secrets = parse(secretsDocument);
	if (secrets.contains(QString::fromStdString(section))) return true;
	const QJsonArray entries = secrets.value(LdapKey).toArray();
	return std::any_of(entries.begin(), entries.end(), [&read](const QJsonValue &entry) {
		return text(entry, "server") == read.server && text(entry, "bind_dn") == read.bindDn &&
		       !text(entry, "password").empty();
	});
}

bool takesKeptBindPassword(const Config &config, const std::string &section, const Config &before,
                           const std::string &secretsDocument) {
	if (section.rfind(SectionPrefix, 0) != 0 || !config.hasSection(section)) return false;
	const LoadedSection read = sectionOf(config, section);
	const QJsonArray entries = parse(secretsDocument).value(LdapKey).toArray();
	if (std::any_of(entries.begin(), entries.end(), [&read](const QJsonValue &entry) {
		    return text(entry, "server") == read.server && text(entry, "bind_dn") == read.bindDn &&
		           !text(entry, "password").empty();
	    }))
		return true;
	// The keychain may not have answered yet: a directory that binds as someone keeps a password.
	for (const auto &other : before.getSectionsNamesList()) {
		if (other.rfind(SectionPrefix, 0) != 0) continue;
		const LoadedSection kept = sectionOf(before, other);
		if (kept.server == read.server && kept.bindDn == read.bindDn &&
		    keepsBindPassword(before, other, secretsDocument))
			return true;
	}
	return false;
}

bool keepsCredentialsOf(const std::string &secretsDocument, const std::string &username) {
	const QJsonArray entries = parse(secretsDocument).value(CarddavKey).toArray();
	return std::any_of(entries.begin(), entries.end(),
	                   [&username](const QJsonValue &entry) { return text(entry, "username") == username; });
}

bool readable(const std::string &document) {
	return document.empty() || readWhole(document).has_value();
}

bool loaded(const Core &core) {
	std::lock_guard<std::mutex> guard(statesMutex);
	return stateOf(core).loaded;
}

bool kept(Core &core, const std::string &document) {
	const QJsonObject secrets = parse(document);
	// Read after the start, or what the core handed out itself: only what it lacks is taken.
	takeBindPasswords(core, secrets);
	takeBookAddresses(core, secrets);
	takeCredentials(core, secrets);
	holdBack(core, secrets);
	return release(core, secrets);
}

bool serversReadWhole(const Config &config) {
	if (!config.wasRead()) return false;
	const auto unread = config.getUnreadSectionsNames();
	return std::none_of(unread.begin(), unread.end(),
	                    [](const std::string &section) { return section.rfind(SectionPrefix, 0) == 0; });
}

std::list<std::string> takeBooksWithoutPassword(const Core &core) {
	std::lock_guard<std::mutex> guard(statesMutex);
	return std::exchange(stateOf(core).withoutPassword, {});
}

bool holdsFormerSecrets(const Core &core) {
	std::lock_guard<std::mutex> guard(statesMutex);
	const State &state = stateOf(core);
	return !state.servers.empty() || !state.books.empty();
}

void readFormerListAddress(const Core &core, const std::shared_ptr<FriendList> &list, const std::string &address) {
	std::lock_guard<std::mutex> guard(statesMutex);
	stateOf(core).books.push_back({list, address});
}

std::string storedListAddress(const Core &core, const std::shared_ptr<FriendList> &list) {
	const std::string address = list->getUri();
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		for (const auto &former : stateOf(core).books)
			if (former.list.lock() == list && former.whole == address) return address;
	}
	return detail::storedListAddress(address);
}

bool rememberCredentials(const Core &core, const std::string &realm, const std::string &username) {
	return addMark(core, {realm, username, std::nullopt, {}});
}

namespace {
// Per mark, the core's record that answers, and the account it was kept with (none: a book's, or
// kept for none).
struct KeptRecord {
	std::shared_ptr<const AuthInfo> record;
	std::optional<KeptAccount> account;
};
std::list<KeptRecord> keptRecords(const Core &core) {
	std::list<Mark> own;
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		own = stateOf(core).marks;
	}
	std::list<KeptRecord> result;
	const auto records = core.getAuthInfoList();
	for (const auto &mark : own) {
		if (mark.account) {
			// That record alone: another of its realm and domain (an answer typed since) is not kept.
			const auto record = mark.record.lock();
			if (std::find(records.begin(), records.end(), record) != records.end())
				result.push_back({record, mark.account});
			continue;
		}
		for (auto it = records.rbegin(); it != records.rend(); ++it)
			if ((*it)->getRealm() == mark.realm && (*it)->getUsername() == mark.username &&
			    (*it)->getDomain().empty()) {
				result.push_back({*it, std::nullopt});
				break;
			}
	}
	return result;
}
} // namespace

std::list<std::shared_ptr<const AuthInfo>> credentials(const Core &core) {
	std::list<std::shared_ptr<const AuthInfo>> result;
	for (const auto &kept : keptRecords(core))
		result.push_back(kept.record);
	return result;
}

std::optional<bool> answersKeptAccount(const Core &core, const AuthInfo &record, const AccountParams &params) {
	std::optional<KeptAccount> account;
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		for (const auto &mark : stateOf(core).marks)
			if (mark.account && mark.record.lock().get() == &record) account = mark.account;
	}
	if (!account) return std::nullopt;
	return *account == keptAccountOf(params);
}

std::list<std::shared_ptr<const AuthInfo>> keptWithFormer(const Core &core, const AccountParams &previous,
                                                          const AccountParams &params) {
	const KeptAccount former = keptAccountOf(previous);
	std::list<std::shared_ptr<const AuthInfo>> dropped;
	if (former == keptAccountOf(params)) return dropped;
	std::lock_guard<std::mutex> guard(statesMutex);
	stateOf(core).marks.remove_if([&](const Mark &mark) {
		if (!(mark.account == former)) return false;
		if (const auto record = mark.record.lock()) dropped.push_back(record);
		return true;
	});
	return dropped;
}

std::string save(const Core &core, Config &config) {
	const auto lists = core.getFriendsLists();
	std::list<FormerServer> formers;
	std::set<std::string> fixedSections;
	std::list<std::pair<std::weak_ptr<RemoteContactDirectory>, std::string>> fixedDirectories;
	std::list<std::pair<std::weak_ptr<const LdapParams>, std::string>> placed;
	{
		// What an earlier version gave and the user changed since has moved on.
		std::lock_guard<std::mutex> guard(statesMutex);
		State &state = stateOf(core);
		const auto directories = core.getRemoteContactDirectories();
		state.servers.remove_if([&directories](const FormerServer &former) {
			return std::none_of(directories.begin(), directories.end(), [&former](const auto &directory) {
				return current(former, directory->getLdapRemoteContactDirectory());
			});
		});
		state.books.remove_if([&lists](const FormerBook &former) { return !current(former, lists); });
		formers = state.servers;
		fixedSections = state.fixedSections;
		fixedDirectories = state.fixedDirectories;
		placed = state.placed;
	}
	// The section of each directory, in the order of the list.
	std::vector<std::pair<std::shared_ptr<RemoteContactDirectory>, std::string>> written;
	int index = 0;
	for (const auto &directory : core.getRemoteContactDirectories()) {
		if (!directory->getLdapRemoteContactDirectory()) continue;
		const auto fixed = std::find_if(fixedDirectories.begin(), fixedDirectories.end(),
		                                [&directory](const auto &entry) { return entry.first.lock() == directory; });
		std::string section;
		if (fixed != fixedDirectories.end()) {
			section = fixed->second;
		} else {
			do
				section = SectionPrefix + std::to_string(index++);
			while (fixedSections.count(section));
		}
		written.emplace_back(directory, section);
	}
	// The directories before the first that moves or is new keep their sections, each left as it
	// stands while it reads back as the directory is; the sections of the others go (the one of a
	// directory removed), and they are written anew, in the order of the list after those kept:
	// the next start reads them in that order.
	std::set<std::string> kept;
	for (const auto &[directory, section] : written) {
		const auto params = directory->getLdapRemoteContactDirectory();
		if (std::none_of(placed.begin(), placed.end(), [&, &section = section](const auto &entry) {
			    return entry.first.lock() == params && entry.second == section;
		    }))
			break;
		kept.insert(section);
	}
	for (const auto &section : config.getSectionsNamesList())
		if (section.rfind(SectionPrefix, 0) == 0 && !kept.count(section)) config.cleanSection(section);
	QJsonArray passwords;
	placed.clear();
	for (const auto &[directory, section] : written) {
		const auto params = directory->getLdapRemoteContactDirectory();
		const auto former = std::find_if(formers.begin(), formers.end(),
		                                 [&params](const FormerServer &entry) { return current(entry, params); });
		const auto entries =
		    entriesOf(*directory, *params, former == formers.end() ? params->getServer() : former->whole);
		bool same = false;
		if (kept.count(section)) {
			const SectionRead read = readSection(core, config, section);
			same = entriesOf(*read.directory, *read.params, read.configured) == entries;
		}
		if (!same)
			for (const auto &[key, value] : entries)
				config.setString(section, key, value);
		placed.emplace_back(params, section);
		if (!params->getPassword().empty())
			passwords.append(QJsonObject{{"server", QString::fromStdString(params->getServer())},
			                             {"bind_dn", QString::fromStdString(params->getBindDn())},
			                             {"password", QString::fromStdString(params->getPassword())}});
	}
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		stateOf(core).placed = std::move(placed);
	}
	QJsonArray accepted;
	for (const auto &[info, account] : keptRecords(core)) {
		QJsonObject entry{{"realm", QString::fromStdString(info->getRealm())},
		                  {"username", QString::fromStdString(info->getUsername())},
		                  {"password", QString::fromStdString(info->getPassword())}};
		// The books they answer, each with the address they were kept for (none: kept for no book),
		// or the account they were kept with, which no book takes.
		QJsonArray books;
		if (account)
			entry.insert(AccountKey, QJsonObject{{"identity", QString::fromStdString(account->identity)},
			                                     {"server", QString::fromStdString(account->server)},
			                                     {"route", QString::fromStdString(account->route)}});
		else
			for (const auto &list : lists)
				if (list->getAuthInfoRealm() == info->getRealm() && list->getAuthInfoUsername() == info->getUsername())
					books.append(bookEntry(*list));
		entry.insert(BooksKey, books);
		accepted.append(entry);
	}
	QJsonArray books;
	for (const auto &list : lists) {
		const std::string address = list->getUri();
		if (list->getType() != FriendList::Type::CardDAV || !list->databaseStorageEnabled() || !carriesSecrets(address))
			continue;
		QJsonObject entry = bookEntry(*list);
		entry.insert("whole", QString::fromStdString(address));
		books.append(entry);
	}
	// What the core could not read, as it was handed in, after the core's own: the core's come
	// first at the next start.
	QJsonObject held;
	{
		std::lock_guard<std::mutex> guard(statesMutex);
		held = stateOf(core).held;
	}
	const auto append = [&held](const QString &key, QJsonArray &entries) {
		for (const auto &entry : held.value(key).toArray())
			entries.append(entry);
	};
	append(LdapKey, passwords);
	append(CarddavKey, accepted);
	append(BooksKey, books);
	QJsonObject secrets;
	if (!passwords.isEmpty()) secrets.insert(LdapKey, passwords);
	if (!accepted.isEmpty()) secrets.insert(CarddavKey, accepted);
	if (!books.isEmpty()) secrets.insert(BooksKey, books);
	return secrets.isEmpty() ? std::string() : QJsonDocument(secrets).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace directory_store
} // namespace kestrova
