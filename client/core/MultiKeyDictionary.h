#pragma once

#include <QHash>

// A dictionary from T1 to dictionaries from T2 to T3. Indexing with an absent first key creates
// and stores an empty inner dictionary.
template <typename T1, typename T2, typename T3>
class MultiKeyDictionary
{
public:
    QHash<T2, T3>& operator[](const T1& key1) { return m_outer[key1]; }

    bool ContainsKey(const T1& key1) const { return m_outer.contains(key1); }
    bool ContainsKey(const T1& key1, const T2& key2) const
    {
        const auto it = m_outer.constFind(key1);
        return it != m_outer.constEnd() && it->contains(key2);
    }

    qsizetype Count() const { return m_outer.size(); }
    bool Remove(const T1& key1) { return m_outer.remove(key1); }
    void Clear() { m_outer.clear(); }

private:
    QHash<T1, QHash<T2, T3>> m_outer;
};
