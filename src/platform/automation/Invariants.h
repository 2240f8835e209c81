#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tt {

// Rules the game's state keeps whatever the input (stars 0 to 5, a wallet that matches the
// coins in the hand), checked by the monkey after every input. A game adds one with a Rule
// in its scene builder's or manager's file, which the link always keeps:
//
//   static const Invariants::Rule kPaid{"foodvan", "the wallet matches the hand", [] {
//       return total == inHand ? std::string() : "wallet " + std::to_string(total) + ", hand " + ...;
//   }};
class Invariants {
public:
    // Empty while the rule holds; otherwise what is wrong.
    using Check = std::function<std::string()>;
    struct Rule {
        Rule(std::string scene, std::string name, Check check);  // scene "" holds in every scene
    };

    static void Add(std::string scene, std::string name, Check check);
    static void Remove(const std::string& name);
    // "name: what is wrong" for each rule of that scene (and of every scene) that is broken now.
    static std::vector<std::string> Broken(const std::string& scene);
    static std::vector<std::string> Names(const std::string& scene);
};

}  // namespace tt
