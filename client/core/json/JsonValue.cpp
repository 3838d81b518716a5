#include "core/json/JsonValue.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct JsonValue::Document
{
    simdjson::dom::document parsed;
};

namespace {

// The parser of each thread, kept for its buffers, for nesting of up to kParserDepth levels; a
// text allowed to nest deeper gets a parser of its own. (The parser counts a value inside the
// innermost array or object as one more level.)
constexpr std::size_t kParserDepth = 10000;
// The shared parser keeps buffers for the largest text it has read: larger texts (rare, such as a
// picture) get a parser of their own, whose buffers go with it.
constexpr std::size_t kSharedCapacity = 256 * 1024;
constexpr std::size_t kDeepest = 1'000'000;

// Whether the JSON text opens more than `limit` arrays or objects inside each other; brackets
// inside strings do not count.
bool NestsDeeperThan(std::string_view text, std::size_t limit)
{
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

simdjson::dom::parser& SharedParser()
{
    thread_local simdjson::dom::parser parser = [] {
        simdjson::dom::parser made;
        // Should this fail, the first parse allocates again (and refuses the text if it cannot).
        if (made.allocate(64 * 1024, kParserDepth + 1) != simdjson::SUCCESS)
            return simdjson::dom::parser();
        return made;
    }();
    return parser;
}

// Parsed documents keep their buffers for the next text read on the same thread, so that a
// frame does not allocate once the first few have come. Large ones are let go (a document holds
// about ten bytes per byte of its text).
constexpr std::size_t kPooledDocuments = 4;
constexpr std::size_t kPooledCapacity = 64 * 1024;

// Whether the thread's pool still exists (a value may outlive it at the thread's end).
thread_local bool t_poolAlive = false;

struct DocumentPool
{
    DocumentPool() { t_poolAlive = true; }
    ~DocumentPool() { t_poolAlive = false; }
    std::vector<std::unique_ptr<JsonValue::Document>> free;
};

// The text with every number that a double or a 64-bit integer cannot hold written again: whole
// numbers beyond 64 bits as the nearest double ("1e+20"), numbers beyond the range of a double as
// null. Nothing when the text has no such number (the number the parser refused is malformed).
std::optional<std::string> WithNumbersInRange(std::string_view text)
{
    std::string out;
    bool changed = false;
    bool inString = false;
    bool escaped = false;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        std::size_t end = i + 1;
        bool whole = true;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                     text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
            whole = whole && std::isdigit(static_cast<unsigned char>(text[end]));
            ++end;
        }
        const std::string token(text.substr(i, end - i));
        std::optional<std::string> replacement;
        errno = 0;
        char* parsedEnd = nullptr;
        if (whole) {
            if (token[0] == '-')
                (void)std::strtoll(token.c_str(), &parsedEnd, 10);
            else
                (void)std::strtoull(token.c_str(), &parsedEnd, 10);
            if (errno == ERANGE && parsedEnd == token.c_str() + token.size()) {
                char buffer[32];
                const double value = std::strtod(token.c_str(), nullptr);
                replacement = std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
                if (replacement->find_first_of(".e") == std::string::npos)
                    replacement->append(".0");
            }
        } else {
            const double value = std::strtod(token.c_str(), &parsedEnd);
            if (parsedEnd == token.c_str() + token.size() && std::isinf(value))
                replacement = "null";
        }
        if (replacement) {
            out.append(text.substr(copied, i - copied));
            out.append(*replacement);
            copied = end;
            changed = true;
        }
        i = end - 1;
    }
    if (!changed)
        return std::nullopt;
    out.append(text.substr(copied));
    return out;
}

} // namespace

struct JsonValue::Pool
{
    static DocumentPool& OfThread()
    {
        thread_local DocumentPool pool;
        return pool;
    }

    static std::unique_ptr<Document> Take()
    {
        DocumentPool& pool = OfThread();
        if (pool.free.empty())
            return std::make_unique<Document>();
        std::unique_ptr<Document> document = std::move(pool.free.back());
        pool.free.pop_back();
        return document;
    }

    static void Return(Document* document)
    {
        if (t_poolAlive && document->parsed.capacity() <= kPooledCapacity &&
            OfThread().free.size() < kPooledDocuments) {
            OfThread().free.emplace_back(document);
            return;
        }
        delete document;
    }
};

JsonValue::JsonValue()
{
    static const std::shared_ptr<const Document> null = [] {
        auto document = std::make_shared<Document>();
        simdjson::dom::parser parser;
        (void)parser.parse_into_document(document->parsed, std::string_view("null"));
        return document;
    }();
    m_document = null;
    m_element = null->parsed.root();
}

JsonValue::JsonValue(std::shared_ptr<const Document> document, Element element)
    : m_document(std::move(document))
    , m_element(element)
{ }

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::size_t maxDepth)
{
    std::unique_ptr<Document> document = Pool::Take();
    Element root;
    const auto parse = [&](simdjson::dom::parser& parser) {
        return parser.parse_into_document(document->parsed, text.data(), text.size()).get(root);
    };
    const auto parseAlone = [&](std::size_t depth) {
        simdjson::dom::parser own;
        const simdjson::error_code allocated = own.allocate(text.size(), depth);
        return allocated ? allocated : parse(own);
    };
    const std::size_t firstDepth = maxDepth == kAnyDepth ? kParserDepth : maxDepth;
    simdjson::error_code error = firstDepth == kParserDepth && text.size() <= kSharedCapacity
                                     ? parse(SharedParser())
                                     : parseAlone(firstDepth + 1);
    // A text nests at most as many levels as it has characters; past kDeepest, it is refused (the
    // parser needs about nine bytes a level).
    if (maxDepth == kAnyDepth && error == simdjson::DEPTH_ERROR)
        error = parseAlone(std::min(text.size(), kDeepest) + 1);
    // The parser may let one level more through (empty innermost arrays or objects); only a text
    // with enough brackets for that can be one.
    if (!error && maxDepth != kAnyDepth && text.size() > 2 * maxDepth && NestsDeeperThan(text, maxDepth))
        error = simdjson::DEPTH_ERROR;
    if (error == simdjson::NUMBER_ERROR) {
        if (const std::optional<std::string> inRange = WithNumbersInRange(text)) {
            Pool::Return(document.release());
            return Parse(*inRange, maxDepth);
        }
    }
    if (error) {
        Pool::Return(document.release());
        return std::nullopt;
    }
    const std::shared_ptr<const Document> shared(
        document.release(), [](const Document* done) { Pool::Return(const_cast<Document*>(done)); });
    return JsonValue(shared, root);
}

QString JsonValue::Text() const
{
    const std::string_view text = String();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<qint64> JsonValue::Int() const
{
    if (type() != Type::INT64)
        return std::nullopt;
    return m_element.get_int64().value_unsafe();
}

double JsonValue::Number() const
{
    return IsNumber() ? m_element.get_double().value_unsafe() : 0.0;
}

QVariant JsonValue::Variant() const
{
    switch (type()) {
    case Type::BOOL: return Bool();
    case Type::INT64: return QVariant::fromValue<qlonglong>(*Int());
    case Type::UINT64:
    case Type::DOUBLE: return Number();
    case Type::STRING: return Text();
    case Type::ARRAY: {
        QVariantList list;
        const simdjson::dom::array array = m_element.get_array().value_unsafe();
        for (const Element element : array)
            list.append(Sibling(element).Variant());
        return list;
    }
    case Type::OBJECT: {
        QVariantMap map;
        const simdjson::dom::object object = m_element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair field : object)
            map.insert(QString::fromUtf8(field.key.data(), qsizetype(field.key.size())),
                       Sibling(field.value).Variant());
        return map;
    }
    case Type::NULL_VALUE: break;
    }
    return {};
}

JsonValue JsonValue::At(std::size_t index) const
{
    if (!IsArray() || index >= Size())
        return {};
    return Sibling(m_element.at(index).value_unsafe());
}

std::size_t JsonValue::Size() const
{
    if (IsArray())
        return simdjson::dom::array(m_element).size();
    if (IsObject())
        return simdjson::dom::object(m_element).size();
    return 0;
}

JsonValue JsonValue::Last() const
{
    if (!IsArray())
        return {};
    std::optional<Element> last;
    for (const Element element : simdjson::dom::array(m_element))
        last = element;
    return last ? Sibling(*last) : JsonValue();
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const
{
    if (!IsObject())
        return std::nullopt;
    std::optional<Element> found;
    for (const simdjson::dom::key_value_pair field : simdjson::dom::object(m_element)) {
        if (field.key == key)
            found = field.value;
    }
    if (!found)
        return std::nullopt;
    return Sibling(*found);
}

QByteArray JsonValue::Json() const
{
    const std::string text = simdjson::minify(m_element);
    return QByteArray(text.data(), qsizetype(text.size()));
}
